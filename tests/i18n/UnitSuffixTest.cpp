// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/platform/MemoryPrefs.h"
#include "i18n/LanguageManager.h"
#include "i18n/UnitSuffix.h"

// Builds the bracketed unit straight from a preference store and a language table, without a
// world. A stored 1 picks the first key, while 0, 2, -1 and a deleted preference pick the second.
// An empty condition leaves only the brackets.
TEST(UnitSuffix, WritesTheUnitChosenByThePreference) {
  LanguageManager language;
  language.fields = {{"kg", "kg"}, {"lbs", "lbs"}, {"cm", "cm"}, {"in", "in"}};
  MemoryPrefs prefs;

  UnitSuffix weight;  // the defaults: "options_metric" with kg and lbs
  UnitSuffix length;
  length.trueValue = "cm";
  length.falseValue = "in";
  UnitSuffix none;
  none.prefsCondition = "";
  struct Case {
    // A reference, so the three suffixes above must outlive the table.
    const UnitSuffix& suffix;
    int metric;
    const char* text;
  } cases[] = {
      {weight, 1, " (kg)"}, {weight, 0, " (lbs)"}, {weight, 2, " (lbs)"}, {weight, -1, " (lbs)"},
      {length, 1, " (cm)"}, {length, 0, " (in)"},  {none, 1, " ()"},
  };
  for (const auto& c : cases) {
    prefs.SetInt("options_metric", c.metric);
    EXPECT_EQ(c.suffix.Build(prefs, language), c.text) << c.metric;
  }
  prefs.DeleteKey("options_metric");
  EXPECT_EQ(weight.Build(prefs, language), " (lbs)");
}

// The language table is empty here, so the "lbs" in the result is the key itself.
TEST(UnitSuffix, ShowsTheKeyLikeALookUpWhenTheTextIsMissing) {
  LanguageManager language;
  MemoryPrefs prefs;
  EXPECT_EQ(UnitSuffix().Build(prefs, language), " (lbs)");
}
