// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/hosts/HeadlessHost.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/Services.h"
#include "engine/widgets/InputRouter.h"
#include "screens/AppScreens.h"
#include "ui/ScreenNames.h"

namespace {

// The app on Main with the disclaimer closed, then `script`; the runner's failure, if any.
std::string FailureOf(const std::string& script) {
  World world(Services::ForTests());
  world.SetInputHandler(std::make_unique<InputRouter>(world));
  RegisterAppScreens(world);
  world.LoadScreen(ScreenNames::start);
  ScriptRunner runner(world);
  HeadlessHost host(world, nullptr, "");
  host.AddCommands(runner);
  runner.LoadText("wait-for #disclaimer-ok 5\ntap #disclaimer-ok\nframes 2\n" + script, "t.pbs");
  testing::internal::CaptureStderr();
  host.Run(runner);
  testing::internal::GetCapturedStderr();
  return runner.Failure();
}

// What lies under an open dialog (its grey overlay, or its card) cannot be tapped or typed
// into, nor found by expect-visible, though it still exists.
TEST(ReachableTaps, NothingUnderTheAddChildFormCanBeReached) {
  const std::string open = "tap #add-child\nframes 20\n";
  const struct {
    std::string script;
    std::string failure;  // how it starts; empty: the script passes
  } cases[] = {
      {open + "expect #settings\ntap #settings\n", "t.pbs:7: tap #settings: covered by #add-child-panel"},
      {open + "expect-visible #title\n", "t.pbs:6: expect-visible #title: covered by #add-child-panel"},
      {open + "tap #child-name\ntype \"Ana\"\ntap #child-cancel\nframes 20\ntap #settings\n", ""},
  };
  for (const auto& c : cases) {
    const std::string failure = FailureOf(c.script);
    if (c.failure.empty())
      EXPECT_EQ(failure, "") << c.script;
    else
      EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << failure;
  }
}

}  // namespace
