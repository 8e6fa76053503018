// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engagement/RateScript.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DatePicker.h"
#include "screens/AppWorld.h"

namespace {

using screentest::AppWorld;

// Drives the whole app with keys and taps and checks that an open dialog keeps the keyboard and
// the pointer to itself. The broadest test opens each dialog in a fresh app, tabs a number of
// times, presses Enter and compares what lies behind, as Look reads it before and after. The
// others cover Escape with stacked dialogs, the focus given back on closing, and taps on covered
// buttons. Inside climbs the parents of the focused node to tell whether it belongs to the dialog.
bool Inside(const Node* node, const Node& ancestor) {
  for (const Node* n = node; n; n = n->Parent())
    if (n == &ancestor) return true;
  return false;
}

// One dialog and the way to it. `open` runs once Ana and Bogdan are stored and listed, so it may
// count on their rows.
struct DialogCase {
  const char* name;
  const char* overlay;  // the dialog's node
  bool firstStart;      // the disclaimer shows on the first start only
  const char* mayGo;    // the child the dialog itself may delete
  std::function<void(AppWorld&)> open;
};

// What lies behind a dialog on Main: none of it may change through the keyboard.
struct Behind {
  std::string screen;
  int loadId;
  int metric, kg, sound;
  std::vector<std::string> children;
};

// The values fill Behind by position, so their order must match its fields. The names come from a
// new read of the database, not from the rows on screen, so a child deleted behind the dialog is
// noticed even if the list still shows it.
Behind Look(AppWorld& app) {
  Prefs& p = app.world->Prefs();
  return {app.world->CurrentScreen(), p.GetInt("loadId"),        p.GetInt("options_metric"),
          p.GetInt("options_kg"),     p.GetInt("options_sound"), app.StoredChildren()};
}

TEST(DialogFocus, TabsAndEnterNeverReachBehindAnOpenDialog) {
  const DialogCase cases[] = {
      {"add-child form", "add-child-panel", false, "", [](AppWorld& a) { a.Tap("add-child"); }},
      {"date picker", "date-picker", false, "",
       [](AppWorld& a) {
         a.Tap("add-child");
         a.Tap("child-birth-date");
       }},
      {"delete confirmation", "delete-panel", false, "Ana", [](AppWorld& a) { a.Tap("child-row-0-delete"); }},
      {"settings", "settings-panel", false, "", [](AppWorld& a) { a.Tap("settings"); }},
      {"disclaimer", "disclaimer-panel", true, "", [](AppWorld&) {}},
      {"rate prompt", "rate-panel", false, "",
       [](AppWorld&) {
         if (RateScript* rate = RateScript::instance.Get()) rate->ShowRatePopUp();
       }},
  };
  for (const DialogCase& c : cases) {
    // Each count gets its own app, as the Enter at the end may close the dialog or change data.
    // Going up to 15 presses Enter on different controls and takes the focus past the last one:
    // with four controls, the fifth Tab has to come round to the first and not slip out to Main.
    for (int tabs = 1; tabs <= 15; ++tabs) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(tabs) + " Tabs");
      AppWorld app([&](Services& s) {
        s.prefs->SetInt("showedDisclaimer", c.firstStart ? 0 : 1);
        s.prefs->SetInt("rate_rated", 1);
      });
      app.AddChildren({"Ana", "Bogdan"});
      const Behind before = Look(app);
      c.open(app);
      Node* dialog = app.world->Root().Find(c.overlay);
      ASSERT_TRUE(dialog && dialog->ActiveInHierarchy());
      // Counted after opening: 1 for the form and for the date picker above it, 0 for the others.
      // Enter may close a form but not add one.
      const int forms = app.Shown("add-child-panel");

      for (int i = 0; i < tabs; ++i) app.Key(Key::Tab);
      Element* focused = app.router->Focused();
      ASSERT_NE(focused, nullptr);
      // Checked before Enter, which may close the dialog and take the focused element with it.
      EXPECT_TRUE(Inside(&focused->GetNode(), *dialog)) << "focus on " << focused->GetNode().Path();
      app.Key(Key::Enter);
      app.Frames(3);

      const Behind after = Look(app);
      EXPECT_EQ(after.screen, "Main");
      EXPECT_EQ(after.loadId, -1) << "no child was opened";
      EXPECT_EQ(std::tie(after.metric, after.kg, after.sound), std::tie(before.metric, before.kg, before.sound));
      std::vector<std::string> kept = before.children;
      // If Enter lands on the confirming button, {Ana, Bogdan} becomes {Bogdan}, and dropping Ana
      // from the expected list makes them equal. Losing Bogdan instead still fails, and so does
      // losing a child under a dialog whose mayGo names neither.
      if (after.children.size() < kept.size()) std::erase(kept, std::string(c.mayGo));
      EXPECT_EQ(after.children, kept);
      EXPECT_LE(app.Shown("add-child-panel"), forms) << "no second form";
      EXPECT_LE(app.Shown("delete-panel"), std::string(c.overlay) == "delete-panel" ? 1 : 0);
      EXPECT_LE(app.Shown("settings-panel"), std::string(c.overlay) == "settings-panel" ? 1 : 0);
    }
  }
}

TEST(DialogFocus, EscapeClosesTheTopDialogOnly) {
  AppWorld app;
  app.Tap("add-child");
  app.Tap("child-birth-date");
  // Makes sure the picker did open, or its absence after Escape would prove nothing.
  ASSERT_NE(DatePicker::Current(*app.world), nullptr);
  app.Key(Key::Escape);
  app.Frames();
  EXPECT_EQ(DatePicker::Current(*app.world), nullptr);
  EXPECT_EQ(app.Shown("add-child-panel"), 1) << "the form under the picker stays";
  app.Key(Key::Escape);
  app.Frames();
  EXPECT_EQ(app.Shown("add-child-panel"), 0);
  EXPECT_EQ(app.world->CurrentScreen(), "Main");
}

TEST(DialogFocus, AClosedDialogGivesTheFocusBackToWhatOpenedIt) {
  AppWorld app;
  Element* gear = app.world->Root().Find("settings")->Get<Button>();
  app.Key(Key::Tab);
  // Relies on the settings button being the first stop of Tab on Main. If another control comes
  // before it, this fails although the focus handling still works.
  ASSERT_EQ(app.router->Focused(), gear);
  app.Key(Key::Enter);
  app.Frames();
  ASSERT_EQ(app.Shown("settings-panel"), 1);
  EXPECT_EQ(app.router->Focused(), nullptr) << "nothing behind the dialog keeps the focus";
  app.Key(Key::Escape);
  app.Frames();
  app.Key(Key::Home);  // a key nothing uses
  EXPECT_EQ(app.router->Focused(), gear);
  // The dialog was closed by Escape above, so finding it open again shows that the button really
  // received the key.
  app.Key(Key::Space);
  app.Frames();
  EXPECT_EQ(app.Shown("settings-panel"), 1) << "the key went to the focus given back";
}

TEST(DialogFocus, OfTwoDialogsAtStartTheOneDrawnOnTopTakesTheKeys) {
  // A first start may show the disclaimer and the rate prompt together; the prompt is drawn above.
  AppWorld app([](Services& s) { s.prefs->SetInt("rate_rated", 1); });
  // The disclaimer opens by itself, as its preference is not set here, while the prompt is opened
  // by hand. Without a RateScript nothing opens, and the check on rate-panel below stops the test.
  if (RateScript* rate = RateScript::instance.Get()) rate->ShowRatePopUp();
  app.Frames();
  ASSERT_EQ(app.Shown("disclaimer-panel"), 1);
  ASSERT_EQ(app.Shown("rate-panel"), 1);
  app.Key(Key::Escape);
  app.Frames();
  EXPECT_EQ(app.Shown("rate-panel"), 0);
  EXPECT_EQ(app.Shown("disclaimer-panel"), 1);
  app.Key(Key::Escape);
  app.Frames();
  EXPECT_EQ(app.Shown("disclaimer-panel"), 0);
}

TEST(DialogFocus, ThePointerReachesNothingBehindADialog) {
  AppWorld app;
  app.AddChildren({"Ana"});
  app.Tap("settings");
  // The row and the add button lie under the settings dialog.
  app.Tap("child-row-0-delete");
  // Tap fails if its node is not active, so this also shows that the button is still there under
  // the dialog and merely covered, and that the zero counts below come from blocked taps.
  app.Tap("add-child");
  EXPECT_EQ(app.Shown("delete-panel"), 0);
  EXPECT_EQ(app.Shown("add-child-panel"), 0);
  EXPECT_EQ(app.Shown("settings-panel"), 1);
}

}  // namespace
