// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "growth/Plausibility.h"

namespace {

using V = Plausibility::Verdict;
// Short names for the two measures, so that the rows of both tables below stay readable.
constexpr auto kLength = GrowthMeasure::Length;
constexpr auto kWeight = GrowthMeasure::Weight;

// The limits worked out by hand from WHO's LMS rows (length: L M S at |z| = 6; weight:
// the restricted rule at z = -6 and z = 5), in cm and kg.
struct Limit {
  // "M" or "F", as handed to Check; in the row comments the leading 1 stands for "M" and 2 for
  // "F", followed by the day and then L, M and S.
  const char* sex;
  GrowthMeasure measure;
  int day;
  // With L = 1 the length limit is M * (1 - 6 * S). For the newborn boy that is 49.8842 * (1 -
  // 0.2277) = 38.5256.
  double low;
  // The weight limit goes on from z = 3 in steps as wide as z = 2 to z = 3. For the newborn girl,
  // 4.2304 and 4.7932 are 0.5627 apart, and 4.7932 + 2 * 0.5627 gives 5.9186.
  double high;
};
constexpr Limit kLimits[] = {
    {"M", kLength, 0, 38.5256, 61.2428},    // 1 0 1 49.8842 0.03795
    {"F", kLength, 365, 58.5571, 89.4527},  // 2 365 1 74.0049 0.03479
    {"M", kWeight, 365, 4.4819, 16.0577},   // 1 365 0.0645 9.646 0.10925
    {"F", kWeight, 0, 0.9469, 5.9186},      // 2 0 0.3809 3.2322 0.14171
};

TEST(PlausibilityTest, WhoFlagsJustInsideAndOutsideTheLimits) {
  Services services = Services::ForTests();
  RecordingLog log;
  const GrowthStandard who = GrowthStandard::FromAssets(*services.files, log);
  // Without the tables Check falls back to the fixed range, where a boy's 38.49 cm is plausible,
  // so the loop below would fail for want of data and not for a wrong limit.
  if (!who.Loaded()) GTEST_SKIP() << "WHO reference data is not installed in the assets";
  for (const Limit& l : kLimits) {
    // The 0.1% margin is far wider than the rounding of the limits to four decimals, so each pair
    // of checks straddles its limit: 38.487 is out and 38.564 is in.
    EXPECT_EQ(Plausibility::Check(&who, l.sex, l.measure, l.day, l.low * 0.999), V::FarOutside) << l.sex << l.day;
    EXPECT_EQ(Plausibility::Check(&who, l.sex, l.measure, l.day, l.low * 1.001), V::Plausible) << l.sex << l.day;
    EXPECT_EQ(Plausibility::Check(&who, l.sex, l.measure, l.day, l.high * 0.999), V::Plausible) << l.sex << l.day;
    EXPECT_EQ(Plausibility::Check(&who, l.sex, l.measure, l.day, l.high * 1.001), V::FarOutside) << l.sex << l.day;
  }
  // The typos a parent makes: 650 cm, 75 kg for a baby.
  EXPECT_EQ(Plausibility::Check(&who, "F", kLength, 180, 650.0), V::FarOutside);
  EXPECT_EQ(Plausibility::Check(&who, "M", kWeight, 180, 75.0), V::FarOutside);
  // Past the tables' last day the fixed range holds.
  EXPECT_EQ(Plausibility::Check(&who, "M", kLength, 2000, 120.0), V::Plausible);
  EXPECT_EQ(Plausibility::Check(&who, "M", kLength, 2000, 151.0), V::FarOutside);
}

// A standard that holds no tables and a null pointer must give the same verdicts.
TEST(PlausibilityTest, WithoutTablesAFixedRangeAndNothingUnstorable) {
  const GrowthStandard none;
  struct Case {
    GrowthMeasure measure;
    double value;
    V verdict;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // This value and 1e39 are finite as doubles but beyond the largest float, about 3.4e38. They
  // expect Refused, where a merely unlikely value expects FarOutside.
  const double huge = std::numeric_limits<double>::max();
  // Both ends of the fixed range count as plausible. A weight of 0.49 is only far outside, while
  // zero and negative weights are refused.
  const Case cases[] = {
      {kLength, 30.0, V::Plausible},   {kLength, 150.0, V::Plausible},  {kLength, 29.9, V::FarOutside},
      {kLength, 150.1, V::FarOutside}, {kWeight, 0.5, V::Plausible},    {kWeight, 60.0, V::Plausible},
      {kWeight, 0.49, V::FarOutside},  {kWeight, 60.5, V::FarOutside},  {kWeight, 0.0, V::Refused},
      {kWeight, -3.0, V::Refused},     {kLength, nan, V::Refused},      {kLength, huge, V::Refused},
      {kWeight, 1e39, V::Refused},     {kLength, INFINITY, V::Refused},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Plausibility::Check(&none, "M", c.measure, 100, c.value), c.verdict) << c.value;
    EXPECT_EQ(Plausibility::Check(nullptr, "F", c.measure, 100, c.value), c.verdict) << c.value;
  }
}

}  // namespace
