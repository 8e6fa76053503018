// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "children/CorrectedAge.h"

namespace {

// Checks the age correction for early births against a table of weeks and ages. The expected value
// is the age less seven days for each week short of 40, floored at 0: 32 weeks at 100 days gives
// 100 - 56 = 44.
TEST(CorrectedAgeTest, BornBefore37WeeksAndYoungerThanTwoYears) {
  constexpr int kNone = -1;
  const int ages[] = {0, 100, 729, 730, 731};
  struct Row {
    int weeks;
    int corrected[5];  // at each age above; kNone: followed at its own age
  };
  const Row rows[] = {
      {24, {0, 0, 617, kNone, kNone}},  // 16 weeks early: 112 days
      {32, {0, 44, 673, kNone, kNone}},          {36, {0, 72, 701, kNone, kNone}},
      {37, {kNone, kNone, kNone, kNone, kNone}}, {40, {kNone, kNone, kNone, kNone, kNone}},
  };
  for (const Row& r : rows)
    for (int i = 0; i < 5; ++i) {
      const auto got = CorrectedAge::Of(r.weeks, ages[i]);
      EXPECT_EQ(got.value_or(kNone), r.corrected[i]) << r.weeks << " weeks, " << ages[i] << " days";
      // Where no correction applies, follow-up must fall back to the child's own age.
      EXPECT_EQ(CorrectedAge::ForFollowUp(r.weeks, ages[i]), got.value_or(ages[i]));
    }
}

}  // namespace
