// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engagement/RateScript.h"
#include "engine/core/World.h"
#include "engine/platform/Browser.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"

namespace {

namespace fs = std::filesystem;

// One installation of the app: its preferences file outlives every run.
class Installation {
 public:
  using Configure = std::function<void(RateScript&)>;

  // The folder is named after the running test, so an Installation must be created inside a test
  // body, and two alive at once in one test would share a folder.
  Installation() {
    folder_ = fs::temp_directory_path() /
              ("pebblory-rate-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The name can repeat between runs, so leftovers of an interrupted run are removed before they
    // can count as earlier launches.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~Installation() { fs::remove_all(folder_); }

  std::string PrefsPath() const { return (folder_ / "prefs.json").string(); }

  // Starts the app: the start screen holds the prompt with its hidden panel; runs the first frame.
  std::unique_ptr<World> Start(const Configure& configure = {}) {
    Services services = Services::ForTests();
    // The preferences are swapped in before the World takes the services, so each start reads what
    // the previous run saved.
    services.prefs = std::make_unique<FilePrefs>(PrefsPath(), *services.log);
    auto world = std::make_unique<World>(std::move(services));
    // configure is captured by value because the builder runs again whenever "Start" is loaded,
    // which can be after this method has returned.
    world->RegisterScreen("Start", [configure](Node& root) {
      Node& node = root.AddChild("rate");
      Node& panel = node.AddChild("rate-panel");
      // The panel starts hidden, so finding it active later means that the prompt opened it.
      panel.SetActive(false);
      auto& rate = node.Add<RateScript>();
      rate.popPanel = Weak<Node>(&panel);
      if (configure) configure(rate);
    });
    world->RegisterScreen("Main", [](Node& root) { root.AddChild("children"); });
    world->LoadScreen("Start");
    world->Step(1.0f / 60);
    return world;
  }

  // Ends the run the way the host does: the preferences are saved on the way out.
  static void End(std::unique_ptr<World>& world) {
    // Saving must come before the reset, since the next start sees nothing but the file. The
    // caller's pointer is null afterwards.
    world->Prefs().Save();
    world.reset();
  }

  // A whole run without touching the prompt; true when the pop-up showed.
  bool Launch(const Configure& configure = {}) {
    auto world = Start(configure);
    const bool shown = PopUpShown(*world);
    End(world);
    return shown;
  }

  static bool PopUpShown(World& world) { return world.Root().Find("rate-panel")->ActiveInHierarchy(); }

  // Reads the file through a separate FilePrefs, so values that a running World has set but not
  // saved are not seen.
  int Stored(const char* key) const {
    RecordingLog log;
    return FilePrefs(PrefsPath(), log).GetInt(key);
  }

 private:
  fs::path folder_;
};

TEST(RateScript, FreshInstallNeverAnsweringIsAskedOn4ThenEvery3rdLaunch) {
  Installation app;
  for (int launch = 1; launch <= 14; ++launch) {
    const bool expected = launch == 4 || launch == 7 || launch == 10 || launch == 13;
    EXPECT_EQ(app.Launch(), expected) << "launch " << launch;
    // The count restarts at the first showing but not at later ones: launch 4 stores 0, launch 7
    // stores 3 and launch 10 stores 6. After the first showing, the prompt appears when the count
    // is a multiple of 3.
    const int count = launch < 4 ? launch : launch - 4;  // restarted at 0 on the first showing
    EXPECT_EQ(app.Stored(RateScript::kOpenCountKey), count) << "launch " << launch;
    EXPECT_EQ(app.Stored(RateScript::kShowedFirstTimeKey), launch >= 4 ? 1 : 0) << "launch " << launch;
  }
  EXPECT_EQ(app.Stored(RateScript::kRatedKey), 0);
}

TEST(RateScript, NotNowBringsItBackAndRatingEndsItForGood) {
  Installation app;
  for (int launch = 1; launch <= 3; ++launch) app.Launch();

  auto world = app.Start();
  ASSERT_TRUE(Installation::PopUpShown(*world)) << "launch 4";
  RateScript::instance->DontRate();
  EXPECT_FALSE(Installation::PopUpShown(*world));
  EXPECT_EQ(world->Prefs().GetInt(RateScript::kRatedKey), 0) << "not now stores nothing";
  Installation::End(world);

  EXPECT_FALSE(app.Launch()) << "launch 5";
  EXPECT_FALSE(app.Launch()) << "launch 6";

  world = app.Start();
  ASSERT_TRUE(Installation::PopUpShown(*world)) << "launch 7";
  RateScript::instance->Rate();
  EXPECT_FALSE(Installation::PopUpShown(*world));
  EXPECT_EQ(dynamic_cast<RecordingBrowser&>(world->Browser()).Opened(),
            std::vector<std::string>{RateScript::kDesktopStoreLink});
  EXPECT_EQ(world->Prefs().GetInt(RateScript::kRatedKey), 1);
  // The running World already holds 1 while the file still says 0, so a run that ended without
  // saving would lose the rating.
  EXPECT_EQ(app.Stored(RateScript::kRatedKey), 0) << "rating does not save by itself";
  Installation::End(world);
  EXPECT_EQ(app.Stored(RateScript::kRatedKey), 1) << "saved when the app ends";

  for (int launch = 8; launch <= 13; ++launch) {
    world = app.Start();
    EXPECT_FALSE(Installation::PopUpShown(*world)) << "launch " << launch;
    // A counted launch logs its count, so an empty log shows that the counting was skipped.
    EXPECT_TRUE(dynamic_cast<RecordingLog&>(world->Log()).Lines().empty()) << "nothing counted on " << launch;
    Installation::End(world);
  }
  // Launches 5, 6 and 7 brought the count to 3, and the rating on launch 7 froze it there.
  EXPECT_EQ(app.Stored(RateScript::kOpenCountKey), 3) << "launches are no longer counted";
}

TEST(RateScript, ASecondCopyOnAReloadedScreenCountsNothing) {
  Installation app;
  auto world = app.Start();
  RateScript* first = RateScript::instance.Get();
  ASSERT_NE(first, nullptr);
  // Leaving "Start" must not end the first prompt: it survives the change of screen, and the copy
  // built on the way back has to give way to it.
  world->LoadScreen("Main");
  world->Step(1.0f / 60);
  world->LoadScreen("Start");  // its builder makes a second prompt
  world->Step(1.0f / 60);
  world->Step(1.0f / 60);
  EXPECT_EQ(RateScript::instance.Get(), first);
  EXPECT_EQ(world->Root().GetAllInChildren<RateScript>().size(), 1u);
  EXPECT_EQ(world->Prefs().GetInt(RateScript::kOpenCountKey), 1);
  // The single "1" shows that the copy neither raised the count nor logged one before it went.
  EXPECT_EQ(dynamic_cast<RecordingLog&>(world->Log()).Lines(), std::vector<std::string>{"1"});
  Installation::End(world);
  EXPECT_FALSE(RateScript::instance) << "a service ends with its run";
}

TEST(RateScript, DebugResetStartsEveryLaunchFromZero) {
  struct Case {
    int firstPopShow;
    bool shown;
  } cases[] = {{4, false}, {1, true}};
  // With the reset on, each launch counts from 0 to 1. A threshold of 4 is therefore never reached
  // and 1 stays stored, while a threshold of 1 is met every time and the showing puts the count
  // back to 0.
  for (const auto& c : cases) {
    Installation app;
    for (int launch = 1; launch <= 5; ++launch) {
      auto configure = [&](RateScript& rate) {
        rate.debugReset = true;
        rate.firstPopShow = c.firstPopShow;
      };
      EXPECT_EQ(app.Launch(configure), c.shown) << "firstPopShow " << c.firstPopShow << ", launch " << launch;
      EXPECT_EQ(app.Stored(RateScript::kOpenCountKey), c.shown ? 0 : 1);
    }
  }
}

TEST(RateScript, DebugResetForgetsAnEarlierRating) {
  Installation app;
  auto world = app.Start();
  // Rate is called directly although the pop-up is not showing on this first launch; the rating is
  // stored all the same.
  RateScript::instance->Rate();
  Installation::End(world);
  EXPECT_TRUE(app.Launch([](RateScript& rate) {
    rate.debugReset = true;
    rate.firstPopShow = 1;
  }));
  EXPECT_EQ(app.Stored(RateScript::kRatedKey), 0);
}

TEST(RateScript, AShowRateBelowOneCountsAsOneAndIsLogged) {
  Installation app;
  auto noRate = [](RateScript& rate) { rate.showRate = 0; };
  // The first showing still waits for launch 4, because showRate applies only after it.
  for (int launch = 1; launch <= 4; ++launch) EXPECT_EQ(app.Launch(noRate), launch == 4);
  auto world = app.Start(noRate);
  // On launch 5 the count is 1, which an interval of 1 accepts; the usual interval of 3 would keep
  // the prompt hidden.
  EXPECT_TRUE(Installation::PopUpShown(*world)) << "every launch after the first showing";
  EXPECT_TRUE(dynamic_cast<RecordingLog&>(world->Log()).Contains("showRate 0 is below 1"));
  Installation::End(world);
}

}  // namespace
