// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/platform/Numbers.h"
#include "i18n/UnitConverter.h"

// Pins down the four unit conversions as floats. Converting 1.0f exposes each factor itself,
// compared by bit pattern, so a change in the last bit is noticed. The later tests cover the
// formatted results, the drift of a round trip, and infinity and NaN.
TEST(UnitConverter, UsesTheFactorsToTheBit) {
  EXPECT_EQ(std::bit_cast<uint32_t>(UnitConverter::ConvertKgToLb(1.0f)), 0x400D187Eu);
  EXPECT_EQ(std::bit_cast<uint32_t>(UnitConverter::ConvertLbToKg(1.0f)), 0x3EE83D36u);
  EXPECT_EQ(std::bit_cast<uint32_t>(UnitConverter::ConvertCmToInch(1.0f)), 0x3EC9932Du);
  EXPECT_EQ(std::bit_cast<uint32_t>(UnitConverter::ConvertInchToCm(1.0f)), 0x40228F62u);
}

TEST(UnitConverter, ConvertsAsShown) {
  const Numbers numbers("en_US");
  struct Case {
    // A function pointer lets one table mix all four conversions.
    float (*convert)(float);
    float value;
    const char* shown;
  } cases[] = {
      {UnitConverter::ConvertInchToCm, 20.0f, "50.80003"}, {UnitConverter::ConvertLbToKg, 10.0f, "4.53592"},
      {UnitConverter::ConvertKgToLb, 10.0f, "22.0462"},    {UnitConverter::ConvertCmToInch, 100.0f, "39.3701"},
      {UnitConverter::ConvertCmToInch, 0.0f, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(numbers.FormatFloat(c.convert(c.value)), c.shown) << c.value;
  // The text above is rounded to 50.80003; this compares the float behind it.
  EXPECT_EQ(UnitConverter::ConvertInchToCm(20.0f), 50.800026f);
}

// The factors are not exact inverses of each other: 50 cm comes back slightly larger and 50 kg
// slightly smaller. A value converted there and back must therefore not be compared for equality.
TEST(UnitConverter, RoundTripsAreNotExact) {
  const Numbers numbers("en_US");
  EXPECT_EQ(numbers.FormatFloat(UnitConverter::ConvertInchToCm(UnitConverter::ConvertCmToInch(50.0f))), "50.00005");
  EXPECT_EQ(UnitConverter::ConvertInchToCm(UnitConverter::ConvertCmToInch(50.0f)), 50.000053f);
  EXPECT_EQ(UnitConverter::ConvertLbToKg(UnitConverter::ConvertKgToLb(50.0f)), 49.999897f);
}

TEST(UnitConverter, PassesInfinityAndNaNThrough) {
  EXPECT_EQ(UnitConverter::ConvertKgToLb(std::numeric_limits<float>::infinity()),
            std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so EXPECT_EQ could not be used here.
  EXPECT_TRUE(std::isnan(UnitConverter::ConvertInchToCm(std::numeric_limits<float>::quiet_NaN())));
}
