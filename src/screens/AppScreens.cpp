#include "screens/AppScreens.h"

#include "engine/core/World.h"
#include "screens/GalleryScreen.h"
#include "screens/GrowthScreen.h"
#include "screens/StartScreen.h"

void RegisterAppScreens(World& world) {
  world.RegisterScreen(kStartScreen, BuildStartScreen);
  world.RegisterScreen("Main", [](Node& root) { root.AddChild("main"); });
  // Reached as "BabyScreen" and as "babyscreen": names match without regard to case.
  world.RegisterScreen("BabyScreen", [](Node& root) { root.AddChild("overview"); });
  world.RegisterScreen(kGalleryScreen, BuildGalleryScreen);
  world.RegisterScreen(kGrowthScreen, BuildGrowthScreen);
}

std::string DemoScript() {
  return "# The built-in demo: one screenshot per screen.\n"
         "frames 2\n"
         "shot start.png\n"
         "wait 2.1\n"
         "expect #main\n"
         "shot main.png\n";
}
