// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/Ordinal.h"

// Checks the ordinals for the empty tag, English, and for "_ro", where the bare digits come back;
// in English 11, 12, 13 and 111 take "th" despite their last digit, while 21 and 101 take "st".
TEST(Ordinal, EnglishSuffixesFollowTheLastTwoDigits) {
  const std::vector<std::string> expected = {"1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",
                                             "9th",  "10th", "11th", "12th", "13th", "14th", "15th", "16th",
                                             "17th", "18th", "19th", "20th", "21st", "22nd", "23rd"};
  // The list starts at "1st", so number n is found at index n - 1.
  for (int n = 1; n <= 23; ++n) EXPECT_EQ(Ordinal(n, ""), expected[n - 1]) << n;
  EXPECT_EQ(Ordinal(100, ""), "100th");
  EXPECT_EQ(Ordinal(101, ""), "101st");
  EXPECT_EQ(Ordinal(111, ""), "111th");
  EXPECT_EQ(Ordinal(0, ""), "0th");
}

TEST(Ordinal, RomanianKeepsThePlainNumber) {
  for (int n : {1, 2, 3, 11, 12, 22, 100}) EXPECT_EQ(Ordinal(n, "_ro"), std::to_string(n));
}
