#include "screens/AppScreens.h"

#include "engine/core/World.h"
#include "screens/GalleryScreen.h"

void RegisterAppScreens(World& world) {
  world.RegisterScreen(kStartScreen, [](Node&) {});
  world.RegisterScreen(kGalleryScreen, BuildGalleryScreen);
}

std::string DemoScript() {
  return "# The built-in demo: one screenshot per screen.\n"
         "frames 2\n"
         "shot start.png\n";
}
