// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Services.h"
#include "ui/ClickSound.h"
#include "ui/SoundManager.h"

namespace {

// Stands in for the settings screen, which re-reads the sound setting every frame.
class SettingsFrame : public Element {
 protected:
  void OnFrame() override {
    // The instance may be empty when no service exists, so it is tested before use.
    if (SoundManager* sound = SoundManager::instance.Get()) sound->UpdateSettings();
  }
};

class SoundWorld : public ::testing::Test {
 protected:
  SoundWorld() : world(Services::ForTests()) {
    // The service starts while "options_sound" is still unset, so every test of this fixture
    // begins with the sound off.
    world.Root().AddChild("Sound").Add<SoundManager>();
    button = &world.Root().AddChild("Button").Add<ClickSound>();
    world.Step(0.0f);  // creation and start
  }
  // Returns the recorder's own growing list, not a copy. The cast relies on the test services
  // providing a RecordingAudio.
  const std::vector<std::string>& Played() { return static_cast<RecordingAudio&>(world.Audio()).Played(); }
  // A frame, then a tap on the button and a milestone marked.
  void FrameAndTaps() {
    // The frame comes before the taps so that a SettingsFrame, where there is one, has passed on
    // the current preference by the time the sounds are asked for.
    world.Step(1.0f / 60);
    button->OnClick();
    SoundManager::instance->PlayAchievementSound();
  }

  World world;
  ClickSound* button = nullptr;
};

}  // namespace

TEST_F(SoundWorld, LoadsBothSoundsFromTheAssets) {
  const auto& loaded = static_cast<RecordingAudio&>(world.Audio()).Loaded();
  ASSERT_EQ(loaded.size(), 2u);
  // An entry has the form name=path. Only its two ends are compared, which leaves the directory in
  // front of "/sounds" open.
  EXPECT_TRUE(loaded[0].starts_with("sounds/click.wav=")) << loaded[0];
  EXPECT_TRUE(loaded[0].ends_with("/sounds/click.wav")) << loaded[0];
  EXPECT_TRUE(loaded[1].ends_with("/sounds/achievement.wav")) << loaded[1];
}

TEST_F(SoundWorld, IsSilentUntilSoundIsSwitchedOn) {
  FrameAndTaps();  // fresh installation: no "options_sound"
  EXPECT_TRUE(Played().empty());
  world.Prefs().SetInt("options_sound", 1);
  FrameAndTaps();  // read once at start only: still off without the settings screen
  EXPECT_TRUE(Played().empty());
}

TEST_F(SoundWorld, FollowsTheSettingsScreenFromTheNextFrame) {
  // Without this element the service would keep the value it read at its start, as the previous
  // test shows.
  world.Root().AddChild("Settings").Add<SettingsFrame>();
  struct Step {
    int value;
    std::vector<std::string> played;
  } steps[] = {
      {1, {"sounds/click.wav", "sounds/achievement.wav"}},
      {2, {}},  // only 1 means on
      {0, {}},
      {1, {"sounds/click.wav", "sounds/achievement.wav"}},
  };
  for (const auto& s : steps) {
    world.Prefs().SetInt("options_sound", s.value);
    // The list keeps the sounds of earlier steps, so only what was added is compared. The first
    // step adds two entries; the second starts at 2 and adds none.
    const size_t before = Played().size();
    FrameAndTaps();
    EXPECT_EQ(std::vector<std::string>(Played().begin() + before, Played().end()), s.played) << s.value;
  }
}

TEST_F(SoundWorld, OnlyTheFirstServiceStays) {
  // Set after the first service has read the preference: if the second one replaced it or read the
  // setting for it, isEnabled would turn true.
  world.Prefs().SetInt("options_sound", 1);
  world.RegisterScreen("Start", [](Node& root) { root.AddChild("Sound").Add<SoundManager>(); });
  world.LoadScreen("Start");
  world.Step(0.0f);
  std::vector<SoundManager*> all;
  // Searches the whole tree, so a second service left anywhere below the root would be counted.
  world.Root().GetAllInChildren(all);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], SoundManager::instance.Get());
  EXPECT_FALSE(SoundManager::instance->isEnabled);  // kept its state; the copy read nothing
  // Two is the number the first service loaded, so the duplicate loaded nothing before it went.
  EXPECT_EQ(static_cast<RecordingAudio&>(world.Audio()).Loaded().size(), 2u);
}

TEST(ClickSound, DoesNothingWithoutASoundService) {
  World world(Services::ForTests());
  // The sound is switched on so that the silence can only come from the missing service, not from
  // the setting.
  world.Prefs().SetInt("options_sound", 1);
  ClickSound& button = world.Root().AddChild("Button").Add<ClickSound>();
  world.Step(0.0f);
  button.OnClick();
  EXPECT_TRUE(static_cast<RecordingAudio&>(world.Audio()).Played().empty());
}
