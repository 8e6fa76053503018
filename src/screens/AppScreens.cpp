// SPDX-License-Identifier: Apache-2.0
#include "screens/AppScreens.h"

#include "engine/core/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "i18n/LanguageManager.h"
#include "screens/GalleryScreen.h"
#include "screens/GrowthScreen.h"
#include "screens/MainScreen.h"
#include "screens/MilestonesScreen.h"
#include "screens/OverviewScreen.h"
#include "screens/ScreenKit.h"
#include "screens/StartScreen.h"
#include "ui/ScreenNames.h"

namespace {

// Only the language service: the data folder is another copy's, so nothing here opens it.
void BuildAlreadyRunningScreen(Node& root) {
  // The language service is created first, as the label below takes its text by key.
  root.AddChild("LanguageManager").Add<LanguageManager>();
  Node& screen = root.AddChild("already-running");
  screen.SetRect(Rect::Fill());
  kit::ScreenBackground(screen);
  Text& text = kit::Label(screen, "already-running-text", Rect::At({0.5f, 0.5f}, {600, 200}), TextKeys::alreadyRunning,
                          Theme::headingSize, Theme::textPrimary, FontWeight::Bold);
  // Centred and wrapped, so that a translation longer than one line still fits the 600 by 200 box
  // in the middle of the window.
  text.SetAlign(TextAlign::Center);
  text.SetWrap(true);
}

}  // namespace

// Pairs each name with the function that builds the screen; the functions are handed over, not
// called here. A new screen needs its own line, and the name has to match the one used to open it.
void RegisterAppScreens(World& world) {
  world.RegisterScreen(kAlreadyRunningScreen, BuildAlreadyRunningScreen);
  world.RegisterScreen(ScreenNames::start, BuildStartScreen);
  world.RegisterScreen(ScreenNames::main, BuildMainScreen);
  world.RegisterScreen(ScreenNames::overview, BuildOverviewScreen);
  world.RegisterScreen(ScreenNames::milestones, BuildMilestonesScreen);
  world.RegisterScreen(ScreenNames::gallery, BuildGalleryScreen);
  world.RegisterScreen(ScreenNames::growth, BuildGrowthScreen);
}
