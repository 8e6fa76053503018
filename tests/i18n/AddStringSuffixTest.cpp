// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "i18n/AddStringSuffix.h"
#include "i18n/LabelWorld.h"

// Builds a label with a suffix component for each case, steps the world so that the bracketed unit
// picked by the preference is appended, and steps again to catch a second append.
TEST(AddStringSuffix, AppendsTheUnitToWhatTheLabelHolds) {
  LabelWorld w({{"kg", "kg"}, {"lbs", "lb"}});
  struct Case {
    const char* condition;
    int value;
    const char* shown;
  } cases[] = {
      {"options_metric", 1, "Weight (kg)"},
      {"options_metric", 2, "Weight (lb)"},  // only 1 picks the true key
      {"", 1, "Weight ()"},                  // no unit, only the brackets
  };
  for (const auto& c : cases) {
    w.world.Prefs().SetInt("options_metric", c.value);
    Text& label = w.Label("weight-label", "Weight");
    AddStringSuffix& suffix = label.GetNode().Add<AddStringSuffix>();
    // Has to be set before the Step below, because the unit is chosen and appended there.
    suffix.prefsCondition = c.condition;
    w.world.Step(0.0f);
    EXPECT_EQ(label.GetText(), c.shown) << c.condition << " " << c.value;
    w.world.Step(1.0f / 60);  // appended once only
    EXPECT_EQ(label.GetText(), c.shown);
  }
}
