// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "children/CheckText.h"
#include "engine/platform/Prefs.h"
#include "screens/AppWorld.h"

namespace {

using screentest::AppWorld;

// Each two-sided control of the form and the settings: its sides, the toggle's node (its knob)
// and the preference it stores 1 (left) or 0 (right) under.
struct Control {
  // Name of the node tapped first, which brings up the form or the settings that hold the control.
  const char* open;
  const char* left;
  const char* right;
  const char* knob;
  const char* key;
};

TEST(TwoSidedControls, TappingTheSelectedSideTwiceChangesNothing) {
  const Control controls[] = {{"add-child", "sex-boy", "sex-girl", "child-sex-knob", "sex"},
                              {"settings", "unit-cm", "unit-in", "opt-metric-knob", "options_metric"},
                              {"settings", "unit-kg", "unit-lbs", "opt-kg-knob", "options_kg"},
                              {"settings", "sound-on", "sound-off", "opt-sound-knob", "options_sound"}};
  for (const Control& c : controls) {
    SCOPED_TRACE(c.left);
    // A new app for each row, so the form or settings opened for one control is not still up for
    // the next.
    AppWorld app;
    app.Tap(c.open);
    CheckText* toggle = app.world->Root().Find(c.knob)->Get<CheckText>();
    // Stops the test if the node carries no CheckText, because the lines below read through the
    // pointer.
    ASSERT_NE(toggle, nullptr);
    Prefs& prefs = app.world->Prefs();
    // The sound starts off (right); the others on the left.
    const bool startsLeft = std::string(c.key) != "options_sound";
    ASSERT_EQ(toggle->Left(), startsLeft);
    const char* selected = startsLeft ? c.left : c.right;
    const char* other = startsLeft ? c.right : c.left;
    // Presence is kept apart from the value: a tap that wrote the very number GetInt already gives
    // would go unseen if only the values were compared.
    const bool hadKey = prefs.HasKey(c.key);
    const int stored = prefs.GetInt(c.key);
    // A control that simply flipped at each tap would be back where it began after the second, so
    // the state is compared inside the loop, after each tap.
    for (int tap = 0; tap < 2; ++tap) {
      app.Tap(selected);
      EXPECT_EQ(toggle->Left(), startsLeft) << tap;
      EXPECT_EQ(prefs.HasKey(c.key), hadKey) << "nothing stored";
      EXPECT_EQ(prefs.GetInt(c.key), stored);
    }
    // The first tap changes the side and the second must leave it there. For "unit-cm" the other
    // side is "unit-in": Left() is false and 0 is stored after both taps. For the sound it is
    // "sound-on", which gives true and 1.
    for (int tap = 0; tap < 2; ++tap) {
      app.Tap(other);
      EXPECT_EQ(toggle->Left(), !startsLeft) << tap;
      EXPECT_EQ(prefs.GetInt(c.key), startsLeft ? 0 : 1);
    }
  }
}

TEST(TwoSidedControls, TheFormStoresTheSexOfTheSideTapped) {
  AppWorld app;
  app.Tap("add-child");
  CheckText* sex = app.world->Root().Find("child-sex-knob")->Get<CheckText>();
  app.Tap("sex-girl");
  // The repeated tap must keep "F"; a control that flipped would have returned to "M".
  app.Tap("sex-girl");
  EXPECT_EQ(sex->currentString(), "F");
  app.Tap("sex-boy");
  EXPECT_EQ(sex->currentString(), "M");
}

}  // namespace
