// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "milestones/OpenAtMonth.h"

// The index is that of the last group not above the age: 10 months gives 3, the group of 9. Ages
// below the first group give 0, an empty list -1.
TEST(OpenAtMonth, TheGroupOfAnAgeIsTheLastOneItHasReached) {
  const std::vector<int> months = {2, 4, 6, 9, 12, 15, 18, 24, 30, 36, 48, 60};
  const std::pair<int, int> cases[] = {
      {0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 2}, {10, 3}, {23, 6}, {24, 7}, {60, 11}, {70, 11},
  };
  for (auto [age, index] : cases) EXPECT_EQ(OpenAtMonth::GroupIndex(months, age), index) << age;
  EXPECT_EQ(OpenAtMonth::GroupIndex({}, 10), -1);
}
