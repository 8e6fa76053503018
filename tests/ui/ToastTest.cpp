// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/platform/Services.h"
#include "ui/ToastTestSupport.h"

namespace {

// Takes a toast through posting, expiry, its action, withdrawal and screen changes in simulated
// time. The fixture builds it with AddToast; the tests then talk to it through the static
// functions of Toast and read the outcome from the object itself. Posting, pressing and
// withdrawing are checked at once, while expiry and screen loads are checked after Advance.
constexpr float kFrame = 1.0f / 60;

// Runs whole frames, so it can overshoot by up to about one frame. The tests therefore keep their
// checks well away from the exact end of a message.
void Advance(World& world, float seconds) {
  for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
}

class ToastTest : public ::testing::Test {
 protected:
  ToastTest() { world.Step(kFrame); }
  Node& Panel() { return *toast.panel; }
  Node& Action() { return toast.action->GetNode(); }

  // Must stay above toast: members are initialised in the order of declaration, and AddToast needs
  // the finished world.
  World world{Services::ForTests()};
  Toast& toast = AddToast(world);
};

TEST_F(ToastTest, AMessageShowsForItsTimeAndANewOneReplacesIt) {
  EXPECT_FALSE(Panel().ActiveSelf()) << "hidden until there is something to say";
  Toast::Post("Shared");
  EXPECT_TRUE(Panel().ActiveSelf());
  EXPECT_FALSE(Action().ActiveSelf());
  EXPECT_EQ(toast.message->GetText(), "Shared");
  Advance(world, 2.0f);
  Toast::Post("Signed in");
  // By now 4.5 s have passed since "Shared" but 2.5 s since "Signed in", so the toast would be
  // gone had the time not started anew. The next 0.6 s bring it to 3.1 s.
  Advance(world, 2.5f);
  EXPECT_TRUE(toast.IsShowing()) << "the new message has its own three seconds";
  EXPECT_EQ(toast.Current(), "Signed in");
  Advance(world, 0.6f);
  EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(ToastTest, AnActionRunsOnceAndGoesWithItsScreenOrItsOwner) {
  int runs = 0;
  // Only the address serves, as the mark of who posted the action; the value is not read.
  int owner = 0;
  Toast::PostWithAction(&owner, "Unmarked", "Undo", [&] { ++runs; });
  EXPECT_TRUE(Action().ActiveSelf());
  EXPECT_EQ(toast.actionLabel->GetText(), "Undo");
  Advance(world, 4.8f);
  EXPECT_TRUE(toast.IsShowing()) << "an action stays five seconds";
  toast.action->Press();
  // The first press has already used up the action, so this one must not count.
  toast.action->Press();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Panel().ActiveSelf());

  Toast::PostWithAction(&owner, "Unmarked", "Undo", [&] { ++runs; });
  Toast::Withdraw(&runs);
  EXPECT_TRUE(toast.IsShowing()) << "only its owner withdraws it";
  Toast::Withdraw(&owner);
  EXPECT_FALSE(toast.IsShowing());

  world.RegisterScreen("Other", [](Node&) {});
  Toast::PostWithAction(&owner, "Unmarked", "Undo", [&] { ++runs; });
  world.LoadScreen("Other");
  // A tenth of a second is far short of the five seconds, so it is the load that takes the toast
  // away, not its time running out.
  Advance(world, 0.1f);
  EXPECT_FALSE(toast.IsShowing()) << "the action belongs to the screen it was offered on";
  Toast::Post("Shared");
  EXPECT_FALSE(Action().ActiveSelf()) << "a plain message offers no action";
  EXPECT_EQ(runs, 1);
}

TEST_F(ToastTest, StaysAboveAScreenLoadedAfterIt) {
  world.RegisterScreen("Later", [](Node& root) { root.AddChild("later-screen"); });
  Toast::Post("Shared");
  world.LoadScreen("Later");
  Advance(world, 0.1f);
  Node& root = world.Root();
  // The last child of the root lies above its siblings, so the toast must have moved behind the
  // screen that was added after it.
  EXPECT_EQ(&root.Child(root.ChildCount() - 1), &toast.GetNode());
  EXPECT_TRUE(toast.IsShowing()) << "a plain message survives the load";
}

}  // namespace
