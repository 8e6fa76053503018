#include "screens/AppScreens.h"

#include "engine/core/World.h"

void RegisterAppScreens(World& world) {
  world.RegisterScreen(kStartScreen, [](Node&) {});
}

std::string DemoScript() {
  return "# The built-in demo: one screenshot per screen.\n"
         "frames 2\n"
         "shot start.png\n";
}
