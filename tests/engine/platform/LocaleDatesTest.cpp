// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/platform/LocaleDates.h"

// Checks medium-style dates in two languages and the first day of the week, counted from Sunday as
// 0. Locale names work with an underscore or a hyphen, an impossible date gives empty text, and an
// unknown locale is formatted like en_US.
TEST(LocaleDates, FormatsTheMediumStyleOfTheLocale) {
  struct Case {
    const char* locale;
    int year, month, day;
    const char* text;
  } cases[] = {
      {"en_US", 2026, 8, 3, "Aug 3, 2026"},     {"ro_RO", 2026, 8, 3, "3 aug. 2026"},
      {"ro-RO", 2026, 12, 31, "31 dec. 2026"},  {"en_US", 2024, 2, 29, "Feb 29, 2024"},
      {"en_US", 1900, 1, 1, "Jan 1, 1900"},     {"en_US", 2025, 2, 29, ""},  // not a real day
      {"xx_bogus!", 2026, 8, 3, "Aug 3, 2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocaleDates(c.locale).FormatMedium(c.year, c.month, c.day), c.text) << c.locale;
}

TEST(LocaleDates, KnowsTheFirstDayOfTheWeek) {
  EXPECT_EQ(LocaleDates("en_US").FirstDayOfWeek(), 0);  // Sunday
  EXPECT_EQ(LocaleDates("ro_RO").FirstDayOfWeek(), 1);  // Monday
}
