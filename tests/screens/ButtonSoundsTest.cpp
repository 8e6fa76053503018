// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Button.h"
#include "screens/AppScreens.h"
#include "ui/ScreenNames.h"

namespace {

// Starts the app and waits for Main, with sound switched on or off.
std::vector<std::string> PlayedAfterTappingSettings(int soundSetting) {
  World world(Services::ForTests());
  world.Prefs().SetInt("options_sound", soundSetting);
  RegisterAppScreens(world);
  world.LoadScreen(ScreenNames::start);
  // At most 150 steps of 1/60 s, 2.5 seconds of app time, so a start that never reaches Main ends
  // in a failed check and not in an endless loop.
  for (int i = 0; i < 150 && world.CurrentScreen() != "Main"; ++i) world.Step(1.0f / 60.0f);
  Node* settings = world.Root().Find("settings");
  // An ASSERT cannot be used in a function that returns a value, so the null check is repeated
  // before the press.
  EXPECT_NE(settings, nullptr);
  if (settings) settings->Get<Button>()->Press();
  world.Step(1.0f / 60.0f);
  // The list is returned by value because the world and its audio end with this function.
  return dynamic_cast<RecordingAudio&>(world.Audio()).Played();
}

TEST(ButtonSounds, TheAppsButtonsClickOnlyWhenSoundIsOn) {
  EXPECT_EQ(PlayedAfterTappingSettings(1), std::vector<std::string>{"sounds/click.wav"})
      << "one click, not another sound";
  EXPECT_TRUE(PlayedAfterTappingSettings(0).empty());
  EXPECT_TRUE(PlayedAfterTappingSettings(2).empty()) << "2 counts as off";
}

}  // namespace
