// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/hosts/AppDescription.h"
#include "engine/hosts/CommandLine.h"
#include "engine/hosts/HeadlessHost.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/ScrollView.h"

namespace {

// Runs short text scripts against small test worlds on a headless host and compares the exit code,
// the failure text and the number of frames stepped. Two helpers build a world, load the script,
// let the host add its commands, run it and copy the outcome out before the world ends. Failure
// texts start with the script's name, the line number and the line itself. The remaining tests
// cover command-line parsing, a stop request during a frame and the virtual clock. This
// description supplies the program name and the languages that the parsing tests rely on.
const AppDescription kApp{"tally", "Tally", "Counts things.", {"en", "ro"}};

struct ScriptOutcome {
  int exitCode;
  std::string failure;
  // Steps the world has made. At 60 frames a second this also measures how long the script waited.
  uint64_t frames;
};

ScriptOutcome RunScript(const std::string& text) {
  World world(Services::ForTests());
  world.Root().AddChild("add-child");
  // Exists but is inactive, so scripts can tell a node that is absent from one that is merely not
  // shown.
  world.Root().AddChild("hidden").SetActive(false);
  ScriptRunner runner(world);
  runner.LoadText(text, "test.pbs");
  HeadlessHost host(world, nullptr, "");
  host.AddCommands(runner);
  // Keeps the messages of scripts meant to fail out of the test output. GoogleTest allows one
  // capture at a time, so it must be closed before the helper runs again.
  testing::internal::CaptureStderr();
  const int code = host.Run(runner);
  testing::internal::GetCapturedStderr();
  return {code, runner.Failure(), world.StepIndex()};
}

TEST(ScriptRunner, RunsFramesWaitsAndExpectations) {
  const ScriptOutcome r = RunScript("# a comment\n\nframes 3\nwait 0.5\nexpect #add-child\n");
  EXPECT_EQ(r.exitCode, 0) << r.failure;
  EXPECT_EQ(r.frames, 3u + 30u) << "half a second is 30 frames of 1/60 s";
}

TEST(ScriptRunner, FailsLoudlyNamingTheLineNumberAndTheLine) {
  struct Case {
    const char* script;
    // The start of the expected text; some rows stop early. The limits follow from a 32-bit signed
    // counter: 2147483648 is one above its maximum of 2147483647. A wait of 35791395 s needs
    // 2147483700 frames at 60 per second, while 35791394 s would need 2147483640 and still fit.
    const char* failure;
  } cases[] = {
      {"frames 1\nexpect #nobody\n", "test.pbs:2: expect #nobody"},
      {"frames 1\n\nexpect #hidden\n", "test.pbs:3: expect #hidden"},
      {"jump 3\n", "test.pbs:1: jump 3"},
      {"frames -2\n", "test.pbs:1: frames -2"},
      {"wait soon\n", "test.pbs:1: wait soon"},
      {"expect \"unterminated\n", "test.pbs:1:"},
      // Counts beyond what a frame counter holds are refused, not wrapped or truncated.
      {"frames 2147483648\n", "test.pbs:1: frames 2147483648: usage: frames N"},
      {"frames 99999999999999999999\n", "test.pbs:1: frames 99999999999999999999: usage"},
      {"wait 35791395\n", "test.pbs:1: wait 35791395: usage: wait SECONDS"},
      {"wait 1e300\n", "test.pbs:1: wait 1e300: usage"},
  };
  for (const auto& c : cases) {
    const ScriptOutcome r = RunScript(c.script);
    EXPECT_NE(r.exitCode, 0) << c.script;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(r.failure.rfind(c.failure, 0), 0u) << r.failure;
  }
}

// A frame that takes long (a stop signal arrives during it) is the last one: the host stops
// at its end instead of running the rest of the script.
TEST(HeadlessHost, StopsAtTheEndOfTheFrameDuringWhichAStopWasAsked) {
  struct Slow : Element {
    // Set inside OnFrame, when the host has already begun the frame, so the host can act on it
    // only once that frame is over.
    bool* stop = nullptr;
    void OnFrame() override {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      *stop = true;
    }
  };
  World world(Services::ForTests());
  bool stop = false;
  world.Root().AddChild("slow").Add<Slow>().stop = &stop;
  ScriptRunner runner(world);
  runner.LoadText("frames 1000\n", "test.pbs");
  HeadlessHost host(world, nullptr, "");
  // The host asks this function whether to stop. Being stopped counts as a normal end, hence 0,
  // although 999 frames of the script were left.
  EXPECT_EQ(host.Run(runner, [&] { return stop; }), 0);
  EXPECT_EQ(world.StepIndex(), 1u);
}

// A list in a 400-high viewport (rows 100 high, "row-4" and on below its edge), a button
// above it, a field, and a panel that lies over the button's right half.
ScriptOutcome RunOnAScreen(const std::string& text) {
  World world(Services::ForTests());
  // RunScript sets no router, as its scripts neither tap nor type. The world takes ownership of
  // this one.
  world.SetInputHandler(std::make_unique<InputRouter>(world));
  Node& viewport = world.Root().AddChild("list");
  viewport.SetRect(Rect::At({0.5f, 0.5f}, {600, 400}));  // y 440..840
  viewport.Add<Image>();
  ScrollView& scroll = viewport.Add<ScrollView>();
  Node& content = viewport.AddChild("content");
  // Hangs from the viewport's top edge at 840 and reaches 600 below its bottom edge, so most rows
  // start out clipped.
  content.SetRect(Rect::At({0.5f, 1.0f}, {600, 1000}));
  scroll.SetContent(content);
  for (int i = 0; i < 10; ++i) {
    Node& row = content.AddChild("row-" + std::to_string(i));
    // The row's top edge lies 50 + 100 * i below the content's top, so its centre is at y 740 -
    // 100 * i. Row 1 is at 640, inside the viewport, and row 6 at 140, which is on the canvas but
    // below the viewport's edge at 440.
    row.SetRect(Rect::At({0.5f, 1.0f}, {600, 100}, {0, -50.0f - 100.0f * i}));
    row.Add<Image>();
  }
  Node& ok = world.Root().AddChild("ok");
  ok.SetRect(Rect::At({0.5f, 0.5f}, {400, 100}, {0, 400}));  // x 160..560, y 990..1090
  ok.Add<Image>();
  ok.Add<Button>();
  Node& field = world.Root().AddChild("field");
  // Spans y 190 to 290, well clear of the list, so a tap on it meets nothing else.
  field.SetRect(Rect::At({0.5f, 0.5f}, {400, 100}, {0, -400}));
  field.Add<Image>();
  field.Add<InputField>();
  Node& panel = world.Root().AddChild("panel");
  // Added after the button and so lying over it. It covers the button's centre at 360,1040, the
  // point a tap on #ok aims for.
  panel.SetRect(Rect::At({1.0f, 0.5f}, {400, 300}, {-200, 400}));  // x 320..720
  panel.Add<Image>();
  ScriptRunner runner(world);
  runner.LoadText(text, "test.pbs");
  HeadlessHost host(world, nullptr, "");
  host.AddCommands(runner);
  testing::internal::CaptureStderr();
  const int code = host.Run(runner);
  testing::internal::GetCapturedStderr();
  return {code, runner.Failure(), world.StepIndex()};
}

TEST(ScriptRunner, TapsTypesAndDragsOnlyWhereAPersonCould) {
  struct Case {
    // A clipped row passes expect, which asks only for an active node, but fails expect-visible
    // and tap. Tapping row 0 after the field takes the keyboard focus away, so the type command
    // that follows is refused.
    const char* script;
    const char* failure;  // empty: the script passes
  } cases[] = {
      {"tap #row-1\nexpect-visible #row-3\ndrag 360 460 360 800 0.1\n", ""},
      {"tap #row-6\n", "test.pbs:1: tap #row-6: not on screen (centre at 360,140, canvas 720 x 1280)"},
      {"expect #row-6\nexpect-visible #row-6\n",
       "test.pbs:2: expect-visible #row-6: not on screen (centre at 360,140,"},
      {"frames 1\ntap #ok\n", "test.pbs:2: tap #ok: covered by #panel"},
      {"tapat 360 1281\n", "test.pbs:1: tapat 360 1281: not on screen (at 360,1281, canvas 720 x 1280)"},
      {"tapat -0.5 10\n", "test.pbs:1: tapat -0.5 10: not on screen (at -0.5,10, canvas 720 x 1280)"},
      {"drag 360 700 360 1400 0.1\n", "test.pbs:1: drag 360 700 360 1400 0.1: not on screen (to 360,1400,"},
      {"type \"hello\"\n", "test.pbs:1: type \"hello\": no field has the keyboard focus"},
      {"tap #field\ntype \"hello\"\n", ""},
      {"tap #field\ntap #row-0\ntype \"x\"\n", "test.pbs:3: type \"x\": no field has the keyboard focus"},
  };
  for (const auto& c : cases) {
    const ScriptOutcome r = RunOnAScreen(c.script);
    // An empty prefix would match any failure text, so passing scripts are checked by their exit
    // code instead.
    if (*c.failure == '\0') {
      EXPECT_EQ(r.exitCode, 0) << c.script << r.failure;
    } else {
      EXPECT_NE(r.exitCode, 0) << c.script;
      EXPECT_EQ(r.failure.rfind(c.failure, 0), 0u) << r.failure;
    }
  }
}

TEST(ScriptRunner, WaitsLetTimePassAndWaitForStopsAsSoonAsItHolds) {
  struct Case {
    const char* script;
    const char* failure;
    // A condition that already holds costs no frame, and neither does a wait of 0. One that never
    // holds uses its whole limit: 0.25 s is 15 frames.
    uint64_t frames;
  } cases[] = {
      {"wait 0.5\nwait 0\n", "", 30u},
      {"wait-for #add-child 1\n", "", 0u},
      {"wait-for #hidden 0.5\n",
       "test.pbs:1: wait-for #hidden 0.5: node \"hidden\" exists but is not active after 0.50 s", 30u},
      {"wait-for \"Hello\" 0.25\n", "test.pbs:1: wait-for \"Hello\" 0.25: no visible label shows \"Hello\" after", 15u},
  };
  for (const auto& c : cases) {
    const ScriptOutcome r = RunScript(c.script);
    // Comparing the two truths covers both directions: a row without failure text must exit with
    // 0, and a row with one must not.
    EXPECT_EQ(r.exitCode == 0, *c.failure == '\0') << c.script << r.failure;
    EXPECT_EQ(r.failure.rfind(c.failure, 0), 0u) << r.failure;
    EXPECT_EQ(r.frames, c.frames) << c.script;
  }
}

TEST(ScriptRunner, TokenizesQuotedArguments) {
  std::vector<std::string> out;
  std::string error;
  // Quotes join words into one argument and are dropped, an escaped quote inside them is kept, and
  // the # of a node name stays.
  ASSERT_TRUE(ScriptRunner::Tokenize(R"(tap "Add a child" #x "say \"hi\"")", out, error));
  EXPECT_EQ(out, (std::vector<std::string>{"tap", "Add a child", "#x", "say \"hi\""}));
}

TEST(CommandLine, AcceptsTheFlagsAndRejectsBadValuesInOneLine) {
  std::string error;
  auto ok =
      CommandLine::Parse(kApp,
                         {"--headless", "--script", "a.pbs", "--lang=ro", "--locale", "ro_RO", "--today", "2026-02-28",
                          "--screen", "Main", "--out", "shots", "--data-dir", "d", "--window-size", "1280x720"},
                         error);
  // Must stop the test on failure, because the lines below read through the result.
  ASSERT_TRUE(ok) << error;
  EXPECT_TRUE(ok->headless);
  EXPECT_EQ(ok->lang, "ro");
  EXPECT_EQ(ok->today, "2026-02-28");
  EXPECT_EQ(ok->windowWidth, 1280);
  EXPECT_EQ(ok->windowHeight, 720);
  // Some rows have the right shape and still fail: fr is not among the app's languages, February
  // has no 30th, and 12 is refused as a width although 1280 is accepted.
  const std::vector<std::string> bad[] = {
      {"--lang", "fr"},
      {"--today", "2026-02-30"},
      {"--today", "28.02.2026"},
      {"--locale", "romanian"},
      {"--frobnicate"},
      {"--script"},
      {"--headless=yes"},
      {"--window-size", "1280"},
      {"--window-size", "12x720"},
      {"--window-size", "1280x-720"},
      // Control characters in an argument stay out of the one line.
      {"--frob\nnicate"},
      {"--lang", "e\rn"},
  };
  for (const auto& args : bad) {
    // Emptied each time, so the check below cannot pass on a message left by the previous row.
    error.clear();
    EXPECT_FALSE(CommandLine::Parse(kApp, args, error)) << args[0];
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  const std::string usage = CommandLine::Usage(kApp);
  EXPECT_EQ(usage.rfind("Usage: tally [options]\nCounts things.\n", 0), 0u) << usage;
  EXPECT_NE(usage.find("--lang en|ro"), std::string::npos) << usage;
  EXPECT_NE(usage.find("~/.local/share/tally)"), std::string::npos) << usage;
}

TEST(HeadlessHost, AdvancesTheVirtualClockBySixtiethsOfASecond) {
  LocalDateTime start;
  start.year = 2026;
  start.month = 12;
  start.day = 31;
  start.hour = 23;
  start.minute = 59;
  start.second = 59;
  Services s = Services::ForTests();
  auto clock = std::make_unique<FixedClock>(start);
  // Taken before the move below. The world ends up owning the clock, and the host uses this
  // pointer to advance it.
  FixedClock* raw = clock.get();
  s.clock = std::move(clock);
  World world(std::move(s));
  HeadlessHost host(world, raw, "");
  // Sixty frames must add up to a full second, taking 23:59:59 on 31 December to midnight. Cutting
  // each frame to 16 ms would give only 960 ms and leave the year at 2026.
  for (int i = 0; i < 60; ++i) host.StepFrame();
  const LocalDateTime now = world.Clock().Now();
  EXPECT_EQ(now.year, 2027);
  EXPECT_EQ(now.second, 59 + 1 - 60);
}

}  // namespace
