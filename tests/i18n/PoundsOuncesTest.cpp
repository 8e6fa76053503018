// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/Numbers.h"
#include "i18n/PoundsOunces.h"

TEST(PoundsOunces, RoundsToTheOunceAndCarriesIntoThePound) {
  const Numbers numbers("en_US");
  struct Case {
    double ounces;  // the weight in ounces
    const char* shown;
  } cases[] = {
      {0.0, "0 lb 0 oz"},   {0.49, "0 lb 0 oz"},    {0.5, "0 lb 0 oz"},  // an exact half goes to the even ounce
      {1.5, "0 lb 2 oz"},   {0.51, "0 lb 1 oz"},    {15.49, "0 lb 15 oz"},
      {15.99, "1 lb 0 oz"},  // rounds up into the next pound
      {16.0, "1 lb 0 oz"},  {313.9, "19 lb 10 oz"}, {-40.0, "-2 lb 8 oz"},
      {-0.2, "0 lb 0 oz"},  // no minus on a weight that shows as nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(PoundsOunces::FromPounds(c.ounces / 16.0).Text(numbers, "lb", "oz"), c.shown) << c.ounces;
  EXPECT_EQ(PoundsOunces::FromPounds(std::numeric_limits<double>::quiet_NaN()).Text(numbers, "lb", "oz"), "0 lb 0 oz");
}

TEST(PoundsOunces, AStoredKilogramWeightGoesThroughTheConverter) {
  const Numbers numbers("ro_RO");
  // 8.9 kg is 19.621118 lb by the converter: 313.94 oz.
  EXPECT_EQ(PoundsOunces::FromKg(8.9f).Text(numbers, "lb", "oz"), "19 lb 10 oz");
  EXPECT_EQ(PoundsOunces::FromKg(3.4f).Text(numbers, "lb", "oz"), "7 lb 8 oz");
}
