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

namespace {

// Only the language service: the data folder is another copy's, so nothing here opens it.
void BuildAlreadyRunningScreen(Node& root) {
  root.AddChild("LanguageManager").Add<LanguageManager>();
  Node& screen = root.AddChild("already-running");
  screen.SetRect(Rect::Fill());
  screen.Add<Image>().SetColor(Theme::background);
  Text& text = kit::Label(screen, "already-running-text", Rect::At({0.5f, 0.5f}, {600, 200}), kit::Tr("alreadyRunning"),
                          Theme::headingSize, Theme::textPrimary, FontWeight::Bold);
  text.SetAlign(TextAlign::Center);
  text.SetWrap(true);
  kit::Localise(text, "alreadyRunning");
}

}  // namespace

void RegisterAppScreens(World& world) {
  world.RegisterScreen(kAlreadyRunningScreen, BuildAlreadyRunningScreen);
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
         "tap #child-sex\n"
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
         "tap #opt-metric\n"
         "tap #opt-kg\n"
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
