// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cerrno>

#include "children/CheckText.h"
#include "engine/hosts/AutomationCommands.h"
#include "engine/platform/FilePrefs.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/RecordingLog.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"
#include "screens/AppWorld.h"

namespace {

using screentest::AppWorld;

// Starts the app on a preferences file kept between starts, with a system language, or with
// `--lang` when `forRun`.
struct Starts {
  // One folder for each Starts, so the apps a test starts one after another read the same
  // preferences file.
  datatest::TempDir dir;
  // Gives the setup function for one start. It captures the path, language and flag by value, so
  // it stays valid after With returns.
  std::function<void(Services&)> With(const std::string& language, bool forRun = false) {
    const std::string path = dir / "prefs.json";
    return [=](Services& s) {
      s.prefs = std::make_unique<FilePrefs>(path, *s.log);
      // Written on every start, before the app runs: with showedDisclaimer at 1 the disclaimer
      // counts as already shown.
      s.prefs->SetInt("showedDisclaimer", 1);
      s.prefs->SetInt("rate_rated", 1);
      s.device = std::make_unique<FixedDevice>(language, false, forRun);
    };
  }
};

bool Shows(AppWorld& app, const std::string& text) { return AutomationCommands::FindLabel(*app.world, text); }
// Empty when there is no language manager, so a comparison with a language code fails instead of
// following a null handle.
std::string Language() { return LanguageManager::instance ? LanguageManager::instance->Language() : ""; }

// Each block is one run of the app. Its AppWorld is gone at the closing brace, before the next
// block opens the same file, so what a later block sees has come through the stored preferences.
TEST(LanguageSetting, SwitchesAtOnceAndWinsOverTheSystemLanguageOnLaterStarts) {
  Starts starts;
  {
    AppWorld app(starts.With("en"));
    EXPECT_EQ(Language(), "en");
    app.Tap("settings");
    app.Tap("lang-ro");
    app.Frames(2);
    EXPECT_TRUE(Shows(app, "Setări")) << "the screen is built again in Romanian, settings open";
    EXPECT_TRUE(Shows(app, "Niciun copil încă"));
    // The node's address stands for the screen's identity: building the screen again would make a
    // new panel, so finding the same one after the second tap shows that nothing was rebuilt.
    Node* panel = app.world->Root().Find("settings-panel");
    app.Tap("lang-ro");
    app.Frames(2);
    EXPECT_EQ(app.world->Root().Find("settings-panel"), panel) << "the selected side changes nothing";
  }
  {
    AppWorld app(starts.With("en"));
    EXPECT_EQ(Language(), "ro") << "the choice outlives the run";
    app.Tap("settings");
    app.Tap("lang-en");
    app.Frames(2);
    EXPECT_TRUE(Shows(app, "Settings"));
  }
  {
    // The system language now differs from the stored one, so this start can tell the two sources
    // apart.
    AppWorld app(starts.With("ro"));
    EXPECT_EQ(Language(), "en") << "English was picked last, over a Romanian system";
  }
  {
    AppWorld app(starts.With("ro", true));
    EXPECT_EQ(Language(), "ro") << "--lang wins over the app's own choice";
    // The override holds for this run only: the stored choice is still the English picked two
    // starts earlier.
    EXPECT_EQ(app.world->Prefs().GetString(LanguageManager::prefsKey), "en");
  }
}

TEST(LanguageSetting, FromTheKeyboardTheFocusStaysOnTheLanguage) {
  Starts starts;
  AppWorld app(starts.With("en"));
  app.Tap("settings");
  // Looks the focus up anew on each call, since a language change replaces the elements and an
  // element kept from before would be out of date.
  auto focusedName = [&] { return app.router->Focused() ? app.router->Focused()->GetNode().Name() : ""; };
  // At most eight Tabs, so a control that cannot be reached ends in the failed assertion below and
  // not in an endless loop.
  for (int i = 0; i < 8 && focusedName() != "opt-lang"; ++i) app.Key(Key::Tab);
  ASSERT_EQ(focusedName(), "opt-lang");
  app.Key(Key::Right);
  app.Frames(2);
  EXPECT_EQ(Language(), "ro");
  EXPECT_EQ(focusedName(), "opt-lang") << "on the control of the screen built anew";
  app.Key(Key::Left);
  app.Frames(2);
  EXPECT_EQ(Language(), "en");
  EXPECT_TRUE(Shows(app, "Settings"));
}

// A setting that cannot be saved is not taken: the toggle and the language stay as stored,
// and the settings say why under the toggles.
TEST(LanguageSetting, ASettingThatCannotBeSavedIsSaidAndNotTaken) {
  // Each case pairs an errno value with the sentence shown for it; EROFS and EACCES share one.
  struct Case {
    int failure;
    const char* said;
  } cases[] = {{ENOSPC, "Could not save: the disk is full. Nothing was changed."},
               {EROFS, "Could not save: your data is read-only. Nothing was changed."},
               {EACCES, "Could not save: your data is read-only. Nothing was changed."}};
  for (const auto& c : cases) {
    AppWorld app;
    // The cast to a reference throws if the default AppWorld does not run on MemoryPrefs, whose
    // FailSaves the test needs.
    auto& prefs = dynamic_cast<MemoryPrefs&>(app.world->Prefs());
    // Starts on the other side from the "unit-in" tap, so a change wrongly taken would show up as
    // 0.
    prefs.SetInt("options_metric", 1);
    app.Tap("settings");
    app.Frames(2);
    prefs.FailSaves(c.failure);
    // One pointer serves for all the taps, which works because neither a refused setting nor the
    // unit toggle builds the screen again.
    Node* label = app.world->Root().Find("settings-panel")->Find("save-error");
    ASSERT_TRUE(label);
    for (const char* tap : {"unit-in", "sound-on", "lang-ro"}) {
      // Hidden by hand before each tap, so that every refused setting has to bring the message up
      // itself and cannot pass on the one left by the tap before.
      label->SetActive(false);
      app.Tap(tap);
      app.Frames(2);
      EXPECT_TRUE(label->ActiveInHierarchy()) << tap;
      EXPECT_EQ(label->Get<Text>()->GetText(), c.said) << tap;
      EXPECT_TRUE(Shows(app, c.said)) << tap;
    }
    EXPECT_EQ(prefs.GetInt("options_metric"), 1);
    // The keys were missing before the taps, so a refused setting must leave them missing and not
    // store a default.
    EXPECT_FALSE(prefs.HasKey("options_sound"));
    EXPECT_FALSE(prefs.HasKey(LanguageManager::prefsKey));
    EXPECT_EQ(Language(), "en");
    EXPECT_TRUE(Shows(app, "Settings")) << "the screen was not built again";
    auto& log = dynamic_cast<RecordingLog&>(app.world->Log());
    EXPECT_TRUE(log.Contains("The setting options_metric could not be saved"));
    EXPECT_TRUE(log.Contains("The language setting could not be saved"));
    // The next save that works hides the message and is taken.
    prefs.FailSaves(0);
    app.Tap("unit-in");
    app.Frames(2);
    EXPECT_FALSE(label->ActiveInHierarchy());
    EXPECT_EQ(prefs.GetInt("options_metric"), 0);
    // A form's toggle is no setting: it takes the side tapped either way.
    prefs.FailSaves(c.failure);
    app.Tap("settings-close");
    app.Tap("add-child");
    app.Frames(2);
    app.Tap("sex-girl");
    app.Frames(2);
    // The girl side is the right one, so Left() is false although saving fails again.
    EXPECT_FALSE(app.world->Root().Find("add-child-panel")->GetInChildren<CheckText>()->Left());
  }
}

}  // namespace
