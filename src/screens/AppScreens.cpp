#include "screens/AppScreens.h"

#include "engine/core/World.h"
#include "screens/GalleryScreen.h"
#include "screens/GrowthScreen.h"
#include "screens/MainScreen.h"
#include "screens/MilestonesScreen.h"
#include "screens/OverviewScreen.h"
#include "screens/StartScreen.h"
#include "ui/ScreenNames.h"

void RegisterAppScreens(World& world) {
  world.RegisterScreen(ScreenNames::start, BuildStartScreen);
  world.RegisterScreen(ScreenNames::main, BuildMainScreen);
  world.RegisterScreen(ScreenNames::overview, BuildOverviewScreen);
  world.RegisterScreen(ScreenNames::milestones, BuildMilestonesScreen);
  world.RegisterScreen(ScreenNames::gallery, BuildGalleryScreen);
  world.RegisterScreen(ScreenNames::growth, BuildGrowthScreen);
}
