#include "screens/AppScreens.h"

#include "engine/core/World.h"
#include "screens/GalleryScreen.h"
#include "screens/GrowthScreen.h"
#include "screens/MainScreen.h"
#include "screens/MilestonesScreen.h"
#include "screens/OverviewScreen.h"
#include "screens/StartScreen.h"

void RegisterAppScreens(World& world) {
  world.RegisterScreen(kStartScreen, BuildStartScreen);
  world.RegisterScreen("Main", BuildMainScreen);
  // Reached as "BabyScreen" and as "babyscreen": names match without regard to case.
  world.RegisterScreen("BabyScreen", BuildOverviewScreen);
  world.RegisterScreen("Milestones", BuildMilestonesScreen);
  world.RegisterScreen(kGalleryScreen, BuildGalleryScreen);
  world.RegisterScreen(kGrowthScreen, BuildGrowthScreen);
}

std::string DemoScript() {
  return "# The built-in demo: a parent's first tour, with a screenshot at each step.\n"
         "frames 2\n"
         "shot start.png\n"
         "wait 2.2\n"
         "expect #disclaimer-ok\n"
         "shot disclaimer.png\n"
         "tap #disclaimer-ok\n"
         "frames 2\n"
         "shot main-empty.png\n"
         "tap #add-child\n"
         "frames 2\n"
         "tap #child-name\n"
         "type \"Ana-Maria\"\n"
         "tap #child-birth-date\n"
         "frames 2\n"
         "pick-date 2026-01-06\n"
         "tap #sex-girl\n"
         "tap #child-height\n"
         "type \"50.5\"\n"
         "tap #child-weight\n"
         "type \"3.4\"\n"
         "frames 2\n"
         "shot add-child.png\n"
         "tap #child-save\n"
         "frames 3\n"
         "expect #child-row-0\n"
         "shot main.png\n"
         "tap #child-row-0\n"
         "frames 3\n"
         "expect #overview-name\n"
         "shot overview.png\n"
         "tap #back\n"
         "frames 3\n"
         "tap #settings\n"
         "frames 2\n"
         "tap #unit-in\n"
         "tap #unit-lbs\n"
         "frames 2\n"
         "shot settings.png\n"
         "tap #settings-close\n"
         "frames 2\n"
         "tap #child-row-0\n"
         "frames 3\n"
         "shot overview-imperial.png\n"
         "tap #back\n"
         "frames 3\n"
         "tap #child-row-0-delete\n"
         "frames 2\n"
         "shot delete.png\n"
         "tap #delete-confirm\n"
         "frames 2\n"
         "expect #children-empty\n"
         "shot main-after-delete.png\n";
}
