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
