// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "app/DisclaimerPop.h"
#include "app/InitialiseScript.h"
#include "app/LoadSceneOnTimer.h"
#include "app/SetDefaults.h"
#include "children/CheckText.h"
#include "engine/core/PersistentSingleton.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"

namespace {

// Gives access to SaveCount, which the general preferences interface is not used for here; the
// cast throws if the test services bring another store.
MemoryPrefs& PrefsOf(World& w) { return dynamic_cast<MemoryPrefs&>(w.Prefs()); }

// Runs the script over three stores. The unit of length is seeded with 1 only where it is missing,
// so a stored 0 stays 0, while loadId ends at -1 whatever it held before.
TEST(InitialiseScript, SeedsUnitsOnlyWhenMissingAndForgetsTheChild) {
  struct Case {
    const char* name;
    int presetMetric;  // -1: missing
    int presetLoadId;
    int metric;
  } cases[] = {{"empty store", -1, -1, 1}, {"inches kept", 0, 5, 0}, {"left from the last run", 1, 5, 1}};
  for (const auto& c : cases) {
    World world(Services::ForTests());
    // A negative preset leaves the key out altogether, which is not the same as storing -1.
    if (c.presetMetric >= 0) PrefsOf(world).SetInt("options_metric", c.presetMetric);
    PrefsOf(world).SetInt("loadId", c.presetLoadId);
    world.Root().AddChild("init").Add<InitialiseScript>();
    world.Step(0.1f);
    EXPECT_EQ(world.Prefs().GetInt("options_metric"), c.metric) << c.name;
    // No case stores this key, so 1 is the seeded value each time.
    EXPECT_EQ(world.Prefs().GetInt("options_kg"), 1) << c.name;
    EXPECT_EQ(world.Prefs().GetInt("loadId"), -1) << c.name;
    EXPECT_FALSE(world.Prefs().HasKey("options_sound")) << "sound starts off: " << c.name;
    EXPECT_GE(PrefsOf(world).SaveCount(), 1) << c.name;
    EXPECT_TRUE(dynamic_cast<RecordingLog&>(world.Log()).Contains("English"));
  }
}

// Steps of 0.5 s fill the 2 s wait after four frames, yet Main is loaded only by the fifth. A
// frame that completes the wait does not load the screen itself.
TEST(LoadSceneOnTimer, LoadsMainOnTheFrameAfterTheWaitIsFull) {
  World world(Services::ForTests());
  bool mainLoaded = false;
  world.RegisterScreen("Main", [&](Node&) { mainLoaded = true; });
  world.RegisterScreen("Start", [](Node& root) { root.AddChild("timer").Add<LoadSceneOnTimer>(); });
  world.LoadScreen("Start");
  auto* timer = world.Root().Find("timer")->Get<LoadSceneOnTimer>();
  const float expected[] = {0.5f, 1.0f, 1.5f, 2.0f};
  for (float progress : expected) {
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(timer->progress, progress);
    // The time left is what an idle host may sleep: 1.5 s after the first step, and 0 after the
    // fourth, when the loading frame is due at once.
    EXPECT_NEAR(world.SecondsToNextFrame(), 2.0 - progress, 1e-6) << "an idle host wakes for the end of the wait";
    EXPECT_FALSE(mainLoaded);
  }
  // From here on the timer pointer is not used, since its node belongs to the screen being
  // replaced.
  world.Step(0.5f);
  EXPECT_TRUE(mainLoaded) << "the fifth frame loads Main";
  EXPECT_EQ(world.CurrentScreen(), "Main");
}

// Both starts share one world and so one set of preferences. The first finds no flag, opens the
// panel and stores 1; the second finds the 1 and leaves its own panel hidden.
TEST(DisclaimerPop, ShowsThePanelOncePerInstallation) {
  World world(Services::ForTests());
  for (int start = 0; start < 2; ++start) {
    Node& panel = world.Root().AddChild("disclaimer");
    // Hidden beforehand, so an active panel can only be the work of DisclaimerPop.
    panel.SetActive(false);
    world.Root().AddChild("pop").Add<DisclaimerPop>().disclaimer = Weak<Node>(&panel);
    world.Step(0.1f);
    EXPECT_EQ(panel.ActiveInHierarchy(), start == 0) << "start " << start;
    EXPECT_EQ(world.Prefs().GetInt("showedDisclaimer"), 1);
    panel.Destroy();
  }
}

TEST(SetDefaults, ForgetsTheCurrentChildAndSaves) {
  World world(Services::ForTests());
  world.Prefs().SetInt("loadId", 3);
  // The handler is called directly, without a world step, so the change and its single save must
  // happen within the call.
  world.Root().AddChild("back").Add<SetDefaults>().OnClickChild();
  EXPECT_EQ(world.Prefs().GetInt("loadId"), -1);
  EXPECT_EQ(PrefsOf(world).SaveCount(), 1);
}

// Two clicks go there and back: the first moves to the right side, F and 0, the second to the left
// side, M and 1. Each click saves once, which makes two saves in all.
TEST(CheckText, FlipsMovesTheKnobAndStoresTheSide) {
  World world(Services::ForTests());
  Node& knob = world.Root().AddChild("knob");
  auto& toggle = knob.Add<CheckText>();
  world.Step(0.1f);
  EXPECT_EQ(toggle.currentString(), "M") << "an untouched toggle gives M";
  toggle.OnClick();
  EXPECT_FALSE(toggle.Left());
  EXPECT_FLOAT_EQ(knob.GetRect().offset.x, 42.8f);
  EXPECT_EQ(toggle.currentString(), "F");
  // The fallback of 9 tells a stored 0 from a missing key, which would otherwise also read as 0.
  EXPECT_EQ(world.Prefs().GetInt("sex", 9), 0);
  toggle.OnClick();
  EXPECT_FLOAT_EQ(knob.GetRect().offset.x, -37.8f);
  EXPECT_EQ(world.Prefs().GetInt("sex"), 1);
  EXPECT_EQ(PrefsOf(world).SaveCount(), 2);

  toggle.usePrefString = false;
  // The key is changed to one not stored yet, so any write by the setter would create it and be
  // noticed.
  toggle.prefsString = "options_sound";
  toggle.Left(false);  // placing the knob writes nothing
  EXPECT_FALSE(world.Prefs().HasKey("options_sound"));
}

// A minimal service that counts its registrations, so the tests can see that the hook runs once
// even when the element is found before its creation.
class Service : public PersistentSingleton<Service> {
 public:
  int registered = 0;

 protected:
  void OnRegistered() override { ++registered; }
};

TEST(PersistentSingleton, ALaterCopyRemovesItselfAndTheFirstSurvivesScreens) {
  World world(Services::ForTests());
  world.RegisterScreen("Start", [](Node& root) { root.AddChild("service").Add<Service>(); });
  world.RegisterScreen("Main", [](Node& root) { root.AddChild("main"); });
  world.LoadScreen("Start");
  // Kept to compare addresses: after the screen changes the registered service must still be this
  // very object.
  Service* first = Service::Instance();
  ASSERT_NE(first, nullptr);
  world.LoadScreen("Main");
  world.LoadScreen("Start");  // returning makes a second copy
  // Gives the extra copy a frame in which to go before the elements are counted.
  world.Step(0.1f);
  EXPECT_EQ(Service::Instance(), first);
  EXPECT_EQ(first->registered, 1);
  EXPECT_EQ(world.Root().GetAllInChildren<Service>().size(), 1u);
  // The instance is static and outlives this world, so it is cleared to keep one test from
  // reaching into the next.
  Service::instance.Reset();
}

TEST(PersistentSingleton, InstanceFindsAnElementNotYetCreatedAndItsCreationKeepsIt) {
  World world(Services::ForTests());
  Node& node = world.Root().AddChild("service");
  Service& service = node.Add<Service>();
  // Cleared so that the next Instance call has to search the tree for the element.
  Service::instance.Reset();
  // Asked for before its creation hook ran: the search registers the existing element.
  EXPECT_EQ(Service::Instance(), &service);
  ASSERT_FALSE(node.IsPersistent()) << "the creation hook has not run yet";
  // The creation hook runs in this step. It meets an instance that is already registered, itself,
  // and must not take itself for a surplus copy.
  world.Step(0.1f);
  EXPECT_EQ(Service::Instance(), &service);
  EXPECT_TRUE(node.IsPersistent()) << "its own creation marks it to survive screen loads";
  EXPECT_FALSE(node.IsDestroyed());
  // Being found by the search and then created still adds up to one registration.
  EXPECT_EQ(service.registered, 1);
  Service::instance.Reset();
  EXPECT_EQ(Service::Instance(), &service) << "nothing registered: the loaded element is found again";
  Service::instance.Reset();
}

}  // namespace

#include "app/Settings.h"
#include "ui/SoundManager.h"

namespace {

// Covers both directions: the stored values place the knobs when the settings start, and a tap on
// the sound toggle reaches the sound service through the callback.
TEST(Settings, ShowsTheStoredChoicesAndKeepsTheSoundInStep) {
  World world(Services::ForTests());
  world.Prefs().SetInt("options_metric", 0);
  world.Prefs().SetInt("options_kg", 1);
  Node& panel = world.Root().AddChild("settings");
  auto& metric = panel.AddChild("metric").Add<CheckText>();
  auto& kg = panel.AddChild("kg").Add<CheckText>();
  auto& sound = panel.AddChild("sound").Add<CheckText>();
  // The toggle needs the key itself, because a click stores its side under that name.
  sound.prefsString = "options_sound";
  auto& settings = panel.Add<Settings>();
  settings.height = metric.KnobPlacer();
  settings.weight = kg.KnobPlacer();
  settings.sound = sound.KnobPlacer();
  // Connects the settings to the sounds; the callback finds the service through the registered
  // instance.
  settings.updateSound = &SoundManager::UpdateRegistered;
  auto& service = world.Root().AddChild("sound-service").Add<SoundManager>();
  world.Step(0.1f);
  EXPECT_FALSE(metric.Left()) << "inches sit on the right";
  EXPECT_TRUE(kg.Left());
  EXPECT_FALSE(sound.Left()) << "a missing sound key shows off";
  EXPECT_FALSE(service.isEnabled);
  sound.OnClick();
  // The click alone is not expected to switch the sounds on, so a frame is run before the flag is
  // checked.
  world.Step(0.1f);
  EXPECT_TRUE(service.isEnabled) << "the tap takes effect on the next frame";
  SoundManager::instance.Reset();
}

// A stored flag that is neither 0 nor 1 reads the same on the toggle and for the sounds.
TEST(Settings, TheSoundToggleAndTheSoundsReadTheFlagAlike) {
  // Besides the two regular values, 7 and -1 would separate a test for "not zero" or "above zero"
  // from the test for exactly 1.
  for (int stored : {0, 1, 7, -1}) {
    // A new world for each value, so neither preferences nor elements carry over.
    World world(Services::ForTests());
    world.Prefs().SetInt("options_sound", stored);
    Node& panel = world.Root().AddChild("settings");
    auto& sound = panel.AddChild("sound").Add<CheckText>();
    sound.prefsString = "options_sound";
    panel.Add<Settings>().sound = sound.KnobPlacer();
    auto& service = world.Root().AddChild("sound-service").Add<SoundManager>();
    world.Step(0.1f);
    EXPECT_EQ(sound.Left(), service.isEnabled) << stored;
    // Agreement alone would also hold if both sides read the flag wrongly in the same way, so the
    // expected value is checked too: of the four, only 1 turns the sound on.
    EXPECT_EQ(service.isEnabled, stored == 1) << stored;
    SoundManager::instance.Reset();
  }
}

}  // namespace
