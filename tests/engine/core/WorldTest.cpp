// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"

namespace {

using Journal = std::vector<std::string>;

// Writes "name.Hook" for every hook the world calls; optional actions run inside hooks.
class Recorder : public Element {
 public:
  // The journal is held by reference and OnDestroy still writes to it while a world is torn down,
  // so a test must declare its journal before its world.
  Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  // Gets the recorder itself, so an action can reach its node and world without capturing them. It
  // may be replaced or set to nullptr between steps.
  std::function<void(Recorder&)> onFrame;
  std::function<void(Recorder&)> onStart;

 protected:
  void OnCreate() override { Note("Create"); }
  void OnShow() override { Note("Show"); }
  void OnHide() override { Note("Hide"); }
  void OnStart() override {
    Note("Start");
    // The hook is noted before the action runs, so an action that throws still leaves "a.Start" in
    // the journal.
    if (onStart) onStart(*this);
  }
  void OnFrame() override {
    Note("Frame");
    // Noting first also fixes the order: whatever the action sets off, such as "c.Create" or
    // "b.Hide", is written after "a.Frame".
    if (onFrame) onFrame(*this);
  }
  void OnLateFrame() override { Note("Late"); }
  void OnDestroy() override { Note("Destroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
  Journal& journal_;
  std::string name_;
};

struct Scenario {
  const char* name;
  // Builds the tree before the first frame and may arrange actions; frame N's marker "|N" is
  // written before each step. A tree built outside a frame gets OnCreate/OnShow when the
  // first frame begins, after it is fully configured.
  std::function<void(World&, Journal&)> setUp;
  // The whole journal, markers included. It is compared for equality, so an extra or misplaced
  // hook fails the case just as a missing one does.
  std::vector<std::string> expected;
};

Journal RunThreeFrames(const Scenario& s) {
  Journal journal;
  World world(Services::ForTests());
  // Runs outside a frame, so the hooks of the tree it builds land after the "|1" marker and not
  // before it.
  s.setUp(world, journal);
  for (int frame = 1; frame <= 3; ++frame) {
    journal.push_back("|" + std::to_string(frame));
    world.Step(1.0f / 60.0f);
  }
  Journal result = journal;  // before the world's own teardown adds to it
  return result;
}

TEST(World, DeliversHooksInTheFrameOrder) {
  const Scenario scenarios[] = {
      {"start order",
       [](World& w, Journal& j) {
         // Create and Show come in pairs, node by node, while Start, Frame and Late each go
         // through both siblings before the next phase begins.
         w.Root().AddChild("a").Add<Recorder>(j, "a");
         w.Root().AddChild("b").Add<Recorder>(j, "b");
       },
       {"|1",      "a.Create", "a.Show", "b.Create", "b.Show",  "a.Start", "b.Start",
        "a.Frame", "b.Frame",  "a.Late", "b.Late",   "|2",      "a.Frame", "b.Frame",
        "a.Late",  "b.Late",   "|3",     "a.Frame",  "b.Frame", "a.Late",  "b.Late"}},
      {"a node added in OnFrame starts next frame",
       [](World& w, Journal& j) {
         auto& a = w.Root().AddChild("a").Add<Recorder>(j, "a");
         a.onFrame = [&j](Recorder& self) {
           // StepIndex is already 1 during the first step, so c is added once. It is created and
           // shown at once but gets no Frame or Late in that step. In step 2 its Start comes
           // before a's Frame, because starts are delivered ahead of the frame walk.
           if (self.GetWorld().StepIndex() == 1) self.GetNode().AddChild("c").Add<Recorder>(j, "c");
         };
       },
       {"|1", "a.Create", "a.Show", "a.Start", "a.Frame", "c.Create", "c.Show", "a.Late", "|2", "c.Start", "a.Frame",
        "c.Frame", "a.Late", "c.Late", "|3", "a.Frame", "c.Frame", "a.Late", "c.Late"}},
      {"destroyed in OnFrame: no late hook, freed at the end of the frame",
       [](World& w, Journal& j) {
         auto& a = w.Root().AddChild("a").Add<Recorder>(j, "a");
         w.Root().AddChild("b").Add<Recorder>(j, "b");
         a.onFrame = [](Recorder& self) {
           // b stands after a in the walk, so it is destroyed before its turn and gets no Frame in
           // step 1. Its Hide and Destroy follow a's Late, once the hooks of that step are over.
           if (self.GetWorld().StepIndex() == 1) self.GetWorld().Root().Find("b")->Destroy();
         };
       },
       {"|1", "a.Create", "a.Show", "b.Create", "b.Show", "a.Start", "b.Start", "a.Frame", "a.Late", "b.Hide",
        "b.Destroy", "|2", "a.Frame", "a.Late", "|3", "a.Frame", "a.Late"}},
      {"deactivate and reactivate: OnShow on every activation, one start",
       [](World& w, Journal& j) {
         auto& a = w.Root().AddChild("a").Add<Recorder>(j, "a");
         a.onFrame = [](Recorder& self) {
           const auto step = self.GetWorld().StepIndex();
           Node* b = self.GetWorld().Root().Find("b");
           // Hidden before the walk reaches it, b misses both Frame and Late of step 1.
           if (step == 1) b->SetActive(false);
           if (step == 2) b->SetActive(true);
         };
         // The recorder sits on "inner" while the action switches its parent "b", so the case also
         // shows that activation reaches down to descendants.
         w.Root().AddChild("b").AddChild("inner").Add<Recorder>(j, "b");
       },
       // Shown again during a's OnFrame, b is updated later in that same walk.
       {"|1",      "a.Create", "a.Show", "b.Create", "b.Show",  "a.Start", "b.Start",
        "a.Frame", "b.Hide",   "a.Late", "|2",       "a.Frame", "b.Show",  "b.Frame",
        "a.Late",  "b.Late",   "|3",     "a.Frame",  "b.Frame", "a.Late",  "b.Late"}},
      {"an exception in OnStart ends only that hook",
       [](World& w, Journal& j) {
         auto& a = w.Root().AddChild("a").Add<Recorder>(j, "a");
         // a's exception does not keep b from starting, and a itself goes on to receive Frame and
         // Late in all three steps. Its Start is not tried again.
         a.onStart = [](Recorder&) { throw std::runtime_error("boom"); };
         w.Root().AddChild("b").Add<Recorder>(j, "b");
       },
       {"|1",      "a.Create", "a.Show", "b.Create", "b.Show",  "a.Start", "b.Start",
        "a.Frame", "b.Frame",  "a.Late", "b.Late",   "|2",      "a.Frame", "b.Frame",
        "a.Late",  "b.Late",   "|3",     "a.Frame",  "b.Frame", "a.Late",  "b.Late"}},
  };
  for (const auto& s : scenarios) EXPECT_EQ(RunThreeFrames(s), s.expected) << s.name;
}

TEST(World, ScreenLoadKeepsPersistentNodesAndEndsTheRest) {
  Journal j;
  World world(Services::ForTests());
  world.RegisterScreen("First", [&j](Node& root) {
    auto& service = root.AddChild("service").Add<Recorder>(j, "service");
    // Without this mark the service would end together with "first" when the second screen loads.
    service.GetNode().SetPersistent(true);
    root.AddChild("first").Add<Recorder>(j, "first");
  });
  world.RegisterScreen("Second", [&j](Node& root) { root.AddChild("second").Add<Recorder>(j, "second"); });
  world.LoadScreen("First");
  world.Step(0.1f);
  // Drops the hooks of the first screen's creation and first frame, leaving the journal to the
  // step that switches screens.
  j.clear();
  auto* first = world.Root().Find("first")->Get<Recorder>();
  // Asked for inside a frame, the load waits: "first" still gets its Late, and only then is it
  // hidden and destroyed and the new screen built.
  first->onFrame = [](Recorder& self) { self.GetWorld().LoadScreen("second"); };  // any letter case
  world.Step(0.1f);
  // The second screen is created and shown at the end of this step but not started. Its Start and
  // first Frame belong to the next step.
  EXPECT_EQ(j, (Journal{"service.Frame", "first.Frame", "service.Late", "first.Late", "first.Hide", "first.Destroy",
                        "second.Create", "second.Show"}));
  // The name is reported as it was passed to LoadScreen, not as "Second", the spelling it was
  // registered under.
  EXPECT_EQ(world.CurrentScreen(), "second");
  EXPECT_NE(world.Root().Find("service"), nullptr);
  EXPECT_EQ(world.Root().Find("first"), nullptr);
}

TEST(World, LogsEscapingExceptionsWithTheElementAndHook) {
  Journal j;
  World world(Services::ForTests());
  auto& a = world.Root().AddChild("a").Add<Recorder>(j, "a");
  a.onFrame = [](Recorder&) { throw std::runtime_error("no such child"); };
  world.Step(0.1f);
  // The cast to a reference throws std::bad_cast if the test services ever install another kind of
  // log, so the test then fails here.
  auto& log = dynamic_cast<RecordingLog&>(world.Log());
  // On failure the first logged line is shown. The check for an empty log keeps the message itself
  // from indexing an empty list.
  EXPECT_TRUE(log.Contains("Recorder")) << (log.Lines().empty() ? "" : log.Lines()[0]);
  EXPECT_TRUE(log.Contains("no such child"));
}

TEST(World, CurrentIsTheNewestLiveWorldWhateverOrderWorldsEnd) {
  // The starting point is remembered instead of being taken as null, so the last check holds
  // whatever was current when the test began.
  World* const before = World::Current();
  auto a = std::make_unique<World>(Services::ForTests());
  auto b = std::make_unique<World>(Services::ForTests());
  auto c = std::make_unique<World>(Services::ForTests());
  EXPECT_EQ(World::Current(), c.get());
  b.reset();  // out of order: c goes on, and b is forgotten
  EXPECT_EQ(World::Current(), c.get());
  c.reset();
  // The fall back skips b, which ended earlier, and reaches the next older world still alive.
  EXPECT_EQ(World::Current(), a.get());
  auto d = std::make_unique<World>(Services::ForTests());
  // Here the older world ends first, which must leave the newer d current.
  a.reset();
  EXPECT_EQ(World::Current(), d.get());
  d.reset();
  EXPECT_EQ(World::Current(), before);
}

TEST(Weak, ReadsEmptyOnceTheTargetIsFreed) {
  Journal j;
  World world(Services::ForTests());
  Node& node = world.Root().AddChild("a");
  Weak<Recorder> weak(&node.Add<Recorder>(j, "a"));
  Weak<Node> weakNode(&node);
  // Lets the element go through its creation and first frame, so the handles are tested on a
  // running target.
  world.Step(0.1f);
  ASSERT_TRUE(weak);
  // Destroy only marks the node at first. The handles must read empty from this moment, before the
  // memory is released.
  node.Destroy();
  EXPECT_FALSE(weak) << "a destroyed element counts as absent at once";
  EXPECT_FALSE(weakNode);
  // Runs the frame that frees the target. From here the node reference must not be used, and only
  // the handles may be asked.
  world.Step(0.1f);
  EXPECT_EQ(weak.Get(), nullptr);
}

class Counter : public Element {
 public:
  std::vector<std::string> seen;
  // Each entry carries the step in which the routine was resumed, so the test can check when a
  // wait ended as well as that it ended.
  Routine Waits() {
    seen.push_back("begin");
    co_await NextFrame();
    seen.push_back("next:" + std::to_string(GetWorld().StepIndex()));
    // Awaited during a step, this resumes within that same step, which is why "end" and "next"
    // show the same number.
    co_await EndOfFrame();
    seen.push_back("end:" + std::to_string(GetWorld().StepIndex()));
    co_await Seconds(0.5f);
    seen.push_back("seconds:" + std::to_string(GetWorld().StepIndex()));
  }
  Routine Throws() {
    // The wait moves the exception out of StartRoutine and into a later Step, so it is the world
    // that has to catch it.
    co_await NextFrame();
    throw std::runtime_error("routine broke");
  }
  // Never finishes by itself. It adds one entry when started and one per frame, until its element
  // goes away.
  Routine Forever() {
    for (;;) {
      seen.push_back("tick");
      co_await NextFrame();
    }
  }
};

TEST(Routine, ResumesAfterEachKindOfWait) {
  World world(Services::ForTests());
  auto& c = world.Root().AddChild("c").Add<Counter>();
  world.Step(0.1f);  // step 1
  c.StartRoutine(c.Waits());
  EXPECT_EQ(c.seen, (std::vector<std::string>{"begin"})) << "the first step runs at once";
  // Runs two steps past the expected end, so a routine resumed once too often would show up as an
  // extra entry.
  for (int i = 0; i < 8; ++i) world.Step(0.1f);  // steps 2..9
  // next frame: step 2; end of that frame: step 2; 0.5 s later (five 0.1 s frames): step 7.
  EXPECT_EQ(c.seen, (std::vector<std::string>{"begin", "next:2", "end:2", "seconds:7"}));
}

// What an idle host may sleep for: the world names its earliest work, or none.
TEST(World, NamesTheTimeUntilItsNextWorkSoAnIdleHostCanSleep) {
  const double never = std::numeric_limits<double>::infinity();
  Journal j;  // outlives the world, whose recorder writes to it until it is freed
  World world(Services::ForTests());
  Node& node = world.Root().AddChild("n");
  auto& c = node.Add<Counter>();
  world.Step(0.1f);
  // Infinity equals itself exactly, so no tolerance is needed.
  EXPECT_EQ(world.SecondsToNextFrame(), never) << "nothing to do: sleep until input";

  c.StartRoutine(c.Waits());
  EXPECT_EQ(world.SecondsToNextFrame(), 0.0) << "a routine waits for the next frame";
  world.Step(0.1f);  // next frame, then end of frame: now it waits half a second
  EXPECT_NEAR(world.SecondsToNextFrame(), 0.5, 1e-6);
  // The half second began at the end of the previous step, so 0.2 s of it is now used up and 0.3 s
  // is left.
  world.Step(0.2f);
  EXPECT_NEAR(world.SecondsToNextFrame(), 0.3, 1e-6) << "time passed counts";

  // Of the pending times the smallest is reported: 0.1 for this wake-up against 0.3 for the
  // routine.
  world.WakeIn(0.1);
  EXPECT_NEAR(world.SecondsToNextFrame(), 0.1, 1e-6) << "a timer's wake-up comes first";
  // One step of 0.3 s passes both the wake-up and the rest of the routine's wait, so neither is
  // left.
  world.Step(0.3f);
  EXPECT_EQ(world.SecondsToNextFrame(), never) << "the routine ended; the wake-up was for one step";

  auto& animated = node.Add<Recorder>(j, "a");
  // Widens the node by one unit per frame, so the layout differs after each step.
  animated.onFrame = [](Recorder& r) { r.GetNode().SetSize({r.GetNode().GetRect().size.x + 1, 10}); };
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(world.SecondsToNextFrame(), 0.0) << "an update that changes the picture wants the next frame";
  // The recorder still gets its OnFrame hook but changes nothing any more. Having such a hook must
  // not by itself keep the host awake.
  animated.onFrame = nullptr;
  world.Step(0.1f);
  EXPECT_EQ(world.SecondsToNextFrame(), never);
}

TEST(Routine, EndsWithItsElementAndOnAnException) {
  World world(Services::ForTests());
  auto& c = world.Root().AddChild("c").Add<Counter>();
  c.StartRoutine(c.Forever());
  c.StartRoutine(c.Throws());
  world.Step(0.1f);
  world.Step(0.1f);
  // Forever adds one tick on starting and one in each of the two steps. Throws adds none, and its
  // failure does not stop its neighbour.
  EXPECT_EQ(c.seen.size(), 3u);
  EXPECT_TRUE(dynamic_cast<RecordingLog&>(world.Log()).Contains("routine broke"));
  c.GetNode().Destroy();
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_FALSE(world.HasPendingWork()) << "no routine is left once its element is gone";
}

}  // namespace

namespace {

// Sends the user elsewhere as soon as it is created, the way a screen does when what it
// shows no longer exists.
class Redirect : public Element {
 protected:
  // OnCreate runs while the outer LoadScreen is still building, so this request arrives in the
  // middle of another load.
  void OnCreate() override { GetWorld().LoadScreen("Main"); }
};

TEST(World, AScreenThatLoadsAnotherWhileItIsBuiltEndsUpThere) {
  Journal j;
  World world(Services::ForTests());
  world.RegisterScreen("Overview", [&j](Node& root) {
    root.AddChild("overview").Add<Redirect>();
    root.AddChild("card").Add<Recorder>(j, "card");
  });
  world.RegisterScreen("Main", [&j](Node& root) { root.AddChild("main").Add<Recorder>(j, "main"); });
  world.LoadScreen("Overview");  // outside a frame: at once
  EXPECT_EQ(world.CurrentScreen(), "Main");
  EXPECT_NE(world.Root().Find("main"), nullptr);
  EXPECT_EQ(world.Root().Find("overview"), nullptr);
  world.Step(0.1f);
  world.RegisterScreen("Loop", [](Node& root) { root.AddChild("loop").Add<Redirect>(); });
  // Registering the name again replaces the builder above. Main now sends the user to Loop, whose
  // Redirect sends them back to Main.
  world.RegisterScreen("Main", [](Node& root) {
    root.AddChild("again");
    // The builder is handed only the root node, so it reaches the world through Current, which is
    // the one this test created.
    World::Current()->LoadScreen("Loop");
  });
  world.LoadScreen("Main");  // two screens sending the user to each other stop after a few loads
  // No expectation follows: the check is that the load and this step return at all.
  world.Step(0.1f);
}

}  // namespace
