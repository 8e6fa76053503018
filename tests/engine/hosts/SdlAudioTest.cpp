// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/hosts/SdlAudio.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"

namespace {

// Exercises sound loading and playback without a real sound card by choosing SDL's audio driver
// through the environment. The variable is set before Start opens the device and cleared at the
// end. In each test the audio object lives in an inner scope, so it is gone before the log it
// writes to. The count of log lines shows which failures were reported.
TEST(SdlAudioTest, WithoutADeviceItLogsOnceAndStaysSilent) {
  Services s = Services::ForTests();
  RecordingLog log;
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlAudio audio(*s.files, log);
    audio.Start();
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_FALSE(audio.Load("tap", "sounds/gallery-tap.wav"));
    audio.Play("tap");
    audio.Play("never-loaded");
  }
  EXPECT_EQ(log.Lines().size(), 1u);
  ::unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioTest, LoadsFromTheAssetsOnceAndPlaysOnTheDummyDevice) {
  Services s = Services::ForTests();
  RecordingLog log;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlAudio audio(*s.files, log);
    audio.Start();
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_TRUE(audio.Load("tap", "sounds/gallery-tap.wav"));
    // Loading a name again succeeds and logs nothing.
    EXPECT_TRUE(audio.Load("tap", "sounds/gallery-tap.wav"));
    audio.Play("tap");
    audio.Play("tap");  // starts again from the beginning
    EXPECT_FALSE(audio.Load("other", "sounds/none-such.wav"));
    // A path leading out of the assets is refused and logged just like a missing file.
    EXPECT_FALSE(audio.Load("escape", "../outside.wav"));
  }
  EXPECT_EQ(log.Lines().size(), 2u);  // the two sounds that could not be read
  ::unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioTest, SoundsLoadedBeforeTheDeviceOpensAreReadWhenItDoes) {
  Services s = Services::ForTests();
  RecordingLog log;
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlAudio audio(*s.files, log);
    EXPECT_TRUE(audio.Load("tap", "sounds/gallery-tap.wav"));
    // Before Start, true means only that the request was noted.
    EXPECT_TRUE(audio.Load("other", "sounds/none-such.wav"));  // not known to be missing yet
    audio.Play("tap");                                         // before the device: silence
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_TRUE(log.Lines().empty());
    // Reads the sounds noted so far, so the missing file is logged here.
    audio.Start();
    ASSERT_TRUE(audio.HasDevice());
    EXPECT_EQ(log.Lines().size(), 1u);  // the missing one, once the device could read it
    audio.Play("tap");
  }
  ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
