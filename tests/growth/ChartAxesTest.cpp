// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/Numbers.h"
#include "growth/ChartAxes.h"

// Checks how a chart's axes are divided, from the bare division up to the labelled ticks for age
// and value. Div picks a step and a count for a span; ChartAxes feeds it one and a half times the
// age or value and raises an empty result to one division. FromText reads the value from stored
// text first, and the factor toDisplay turns it into the unit shown. A maximum is step times
// count, so it can be a little below the span: 13.5 / 3 = 4.5 rounds to the even 4 and gives 12.
TEST(Div, PicksTheNearestStepAndRoundsTheCountHalfToEven) {
  struct Case {
    float num;
    double step;
    int count;
    float maximum;
  } cases[] = {
      {0.0f, 1, 0, 0.0f},
      {1.0f, 1, 1, 1.0f},
      {7.5f, 1, 8, 8.0f},
      {9.0f, 2, 4, 8.0f},
      {13.5f, 3, 4, 12.0f},
      {18.0f, 3, 6, 18.0f},
      {112.5f, 20, 6, 120.0f},
      {129.0f, 25, 5, 125.0f},
      {2.5f, 1, 2, 2.0f},
      {400.0f, 50, 8, 400.0f},
      {-4.5f, 1, -4, -4.0f},
      // Beyond 20 divisions of 50, a 1-2-5 step keeps the count at 20 or below.
      {1000.0f, 50, 20, 1000.0f},
      {1100.0f, 100, 11, 1100.0f},
      {1.5e8f, 1e7, 15, 1.5e8f},
  };
  for (const auto& c : cases) {
    // Both start at a value that no case expects, so a result that Div failed to write would show.
    double step = -1;
    int count = -1;
    Div(c.num, step, count);
    EXPECT_EQ(step, c.step) << c.num;
    EXPECT_EQ(count, c.count) << c.num;
    EXPECT_EQ(Div(c.num).Maximum(), c.maximum) << c.num;
  }
  // A span that is not finite has no usable quotient and gives a count of 0.
  const AxisDivision nan = Div(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(nan.step, 1);
  EXPECT_EQ(nan.count, 0);
  EXPECT_EQ(Div(std::numeric_limits<float>::infinity()).count, 0);
}

// Whatever a parent typed or a file holds, an axis has at most 20 lines, its labels are
// exact and no arithmetic overflows.
TEST(ChartAxes, AnyStoredValueGivesABoundedAxis) {
  const Numbers en("en_US");
  const float big = std::numeric_limits<float>::max();
  for (const char* text :
       {"99999999", "1E+20", "99999999999999999999999999999999999999", "3.4E+38", "1E+300", "-1E+30", "inf", "nan"}) {
    // The second factor turns kilograms into pounds and makes huge values about 2.2 times larger
    // still, beyond the largest float.
    for (float toDisplay : {1.0f, 1.0f / 0.45359237f}) {
      const ChartAxes axes = ChartAxes::FromText(365, text, en, toDisplay);
      const auto ticks = axes.ValueTicks();
      ASSERT_GE(ticks.size(), 1u) << text;
      EXPECT_LE(ticks.size(), static_cast<size_t>(kMaxDivisions)) << text;
      EXPECT_TRUE(std::isfinite(axes.MaxValue())) << text;
      EXPECT_EQ(ticks.back().t, 1.0f) << text;
      // The bound is worked out in double, because one and a half times the largest float would
      // overflow a float.
      EXPECT_LE(ticks.back().label, static_cast<double>(big) * 1.5 * toDisplay) << text;
    }
  }
  const auto hundredMillion = ChartAxes::FromText(365, "99999999", en, 1.0f).ValueTicks();
  // As a float the text becomes 100000000, and one and a half times that must be written out in
  // full, without an exponent.
  EXPECT_EQ(hundredMillion.back().Name(), "150000000");
  // One and a half times this many days is more than a 32-bit int can hold, and the number of
  // ticks still stays at 20.
  EXPECT_EQ(ChartAxes(2000000000, 75.0f, 1.0f).AgeTicks().size(), 20u);  // a birth date far in the past
}

TEST(ChartAxes, AgeAxisFollowsOneAndAHalfTimesTheAge) {
  struct Case {
    int days, span, step, count;
  } cases[] = {
      {365, 18, 3, 6}, {183, 9, 2, 4}, {1826, 90, 20, 4}, {10, 0, 1, 1}, {11, 1, 1, 1}, {0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    // The spans agree with months of 30.5 days: 365 / 30.5 x 1.5 = 17.95, rounded to 18. The step
    // from 0 to 1 lies between 10 days (0.49) and 11 days (0.54).
    EXPECT_EQ(AgeSpan(c.days), c.span) << c.days;
    const ChartAxes axes(c.days, 75.0f, 1.0f);
    EXPECT_EQ(axes.Age().step, c.step) << c.days;
    EXPECT_EQ(axes.Age().count, c.count) << c.days;
    EXPECT_EQ(axes.MaxAgeDays(), axes.MaxAgeMonths() * 30.5f);
  }

  const ChartAxes year(365, 75.0f, 1.0f);
  EXPECT_EQ(year.MaxAgeMonths(), 18.0f);
  const auto ticks = year.AgeTicks();
  ASSERT_EQ(ticks.size(), 6u);
  for (size_t i = 0; i < ticks.size(); ++i) {
    // Ticks start at the first division, not at zero, and the last one is at the very end of the
    // axis.
    EXPECT_FLOAT_EQ(ticks[i].t, static_cast<float>(i + 1) / 6.0f);
    EXPECT_EQ(ticks[i].label, 3 * static_cast<int>(i + 1));
  }
  EXPECT_EQ(ticks.back().t, 1.0f);
}

TEST(ChartAxes, ValueAxisInDisplayUnits) {
  struct Case {
    float value, toDisplay, span;
    int step, count;
    float maximum;
  } cases[] = {
      {75.0f, 1.0f, 112.5f, 20, 6, 120.0f},
      {9.4f, 1.0f, 14.1f, 3, 5, 15.0f},
      {75.0f, 1.0f / 2.54f, 44.29f, 10, 4, 40.0f},      // inches
      {9.4f, 1.0f / 0.45359237f, 31.09f, 6, 5, 30.0f},  // pounds
  };
  for (const auto& c : cases) {
    // The span is rounded to two decimals: 75 / 2.54 x 1.5 = 44.291 becomes 44.29. With a step of
    // 10 that is 4.4 divisions, so 4, and the axis ends at 40, still above the value of 29.5
    // inches.
    EXPECT_FLOAT_EQ(ValueSpan(c.value, c.toDisplay), c.span) << c.value;
    const ChartAxes axes(365, c.value, c.toDisplay);
    EXPECT_EQ(axes.Value().step, c.step) << c.value;
    EXPECT_EQ(axes.Value().count, c.count) << c.value;
    EXPECT_EQ(axes.MaxValue(), c.maximum) << c.value;
  }
  const auto ticks = ChartAxes(365, 75.0f, 1.0f).ValueTicks();
  ASSERT_EQ(ticks.size(), 6u);
  EXPECT_EQ(ticks.front().label, 20);
  EXPECT_EQ(ticks.back().label, 120);
}

TEST(ChartAxes, ReadsTheStoredValueLenientlyAndNeverHasAnEmptyAxis) {
  const Numbers en("en_US"), ro("ro_RO");
  // Blanks around the number are skipped and the decimal separator follows the locale; text that
  // holds no number counts as 0.
  EXPECT_FLOAT_EQ(ValueSpan(" 75 ", en, 1.0f), 112.5f);
  EXPECT_FLOAT_EQ(ValueSpan("9,4", ro, 1.0f), 14.1f);
  EXPECT_EQ(ValueSpan("", en, 1.0f), 0.0f);
  EXPECT_EQ(ValueSpan("abc", en, 1.0f), 0.0f);

  // A newborn with no value yet, a negative value and a tiny one: one division of 1.
  for (const char* text : {"", "abc", "0", "-3", "0.2"}) {
    const ChartAxes axes = ChartAxes::FromText(0, text, en, 1.0f);
    EXPECT_EQ(axes.Value().count, 1) << text;
    EXPECT_EQ(axes.MaxValue(), 1.0f) << text;
    EXPECT_EQ(axes.Age().count, 1) << text;
    EXPECT_EQ(axes.MaxAgeDays(), 30.5f) << text;
    EXPECT_EQ(axes.ValueTicks().size(), 1u) << text;
  }
  EXPECT_EQ(ChartAxes::FromText(365, "75", en, 1.0f).MaxValue(), 120.0f);
}
