// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/World.h"
#include "engine/hosts/HeadlessHost.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/Services.h"
#include "engine/widgets/InputRouter.h"
#include "screens/AppScreens.h"
#include "ui/ScreenNames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Steps until the world would let an idle window sleep, at most `seconds`; the seconds taken.
double SettleTime(World& world, double seconds) {
  const double start = world.Time();
  while (world.Time() - start < seconds && world.SecondsToNextFrame() < std::numeric_limits<double>::infinity())
    world.Step(kFrame);
  return world.Time() - start;
}

// The start screen is timed work, so an untouched window wakes for Main; once a screen's
// opening animations are over nothing asks for frames, so the window sleeps until input.
TEST(IdleScreens, TheStartWaitEndsOnTimeAndEveryScreenThenSettles) {
  World world(Services::ForTests());
  world.SetInputHandler(std::make_unique<InputRouter>(world));
  RegisterAppScreens(world);
  world.LoadScreen(ScreenNames::start);
  world.Step(kFrame);
  EXPECT_LE(world.SecondsToNextFrame(), 2.0) << "the start wait is pending work";
  while (world.CurrentScreen() != ScreenNames::main && world.Time() < 5.0) world.Step(kFrame);
  EXPECT_NEAR(world.Time(), 2.0 + 2 * kFrame, kFrame) << "Main two seconds after the first frame";
  EXPECT_LT(SettleTime(world, 5.0), 2.0) << "Main settles";
  world.LoadScreen(ScreenNames::gallery);
  world.Step(kFrame);
  EXPECT_LT(SettleTime(world, 5.0), 2.0) << "the gallery keeps asking for frames";
  world.LoadScreen(ScreenNames::main);
  world.Step(kFrame);

  ScriptRunner runner(world);
  HeadlessHost host(world, nullptr, "");
  host.AddCommands(runner);
  const char* steps[][2] = {
      {"overview",
       "tap #add-child\nframes 2\ntap #child-name\ntype \"Ana\"\n"
       "tap #child-birth-date\nframes 2\npick-date 2026-06-01\ntap #child-height\ntype \"50\"\n"
       "tap #child-weight\ntype \"3\"\ntap #child-save\nframes 3\ntap #child-row-0\nframes 2\n"},
      {"growth", "tap #open-growth\nframes 2\n"},
      {"overview again", "tap #growth-back\nframes 2\n"},
      {"milestones", "tap #open-milestones\nframes 2\n"},
      {"milestones, a month open", "tap #month-2\nframes 2\n"},
  };
  for (const auto& [screen, script] : steps) {
    runner.LoadText(script, screen);
    ASSERT_EQ(host.Run(runner), 0) << runner.Failure();
    EXPECT_LT(SettleTime(world, 5.0), 2.0) << screen << " keeps asking for frames";
  }
}

}  // namespace
