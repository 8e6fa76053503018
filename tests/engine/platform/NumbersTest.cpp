// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Numbers.h"

// Pins down how numbers are written, read and rounded. A Numbers object is built for one locale
// and uses its decimal separator both ways, while the rounding helpers are static and know no
// locale. Text that cannot be parsed gives an empty optional, not zero.
TEST(Numbers, FormatsFloatsAndDoublesLikeTheGeneralFormat) {
  struct Case {
    const char* locale;
    double value;
    bool asFloat;
    const char* text;
  } cases[] = {
      {"en_US", 0.1f, true, "0.1"},
      {"ro_RO", 0.1f, true, "0,1"},
      {"en_US", 1e-7f, true, "1E-07"},
      {"en_US", 0.0001f, true, "0.0001"},
      {"en_US", 0.00001f, true, "1E-05"},
      {"en_US", 123456789.0f, true, "1.234568E+08"},
      {"en_US", 1234567.0f, true, "1234567"},
      {"en_US", 3.5f, true, "3.5"},
      {"ro_RO", -3.5f, true, "-3,5"},
      {"en_US", 50.0f, true, "50"},
      {"en_US", 123456789.0, false, "123456789"},
      {"en_US", 0.1, false, "0.1"},
      {"ro_RO", 2.675, false, "2,675"},
      {"en_US", 1e-7, false, "1E-07"},
      {"en_US", 0.0, false, "0"},
  };
  for (const auto& c : cases) {
    Numbers n(c.locale);
    // The table holds doubles, so float rows are cast back first. Floats show at most seven
    // digits: 123456789 becomes 1.234568E+08, while the double keeps all nine.
    const std::string got = c.asFloat ? n.FormatFloat(static_cast<float>(c.value)) : n.FormatDouble(c.value);
    EXPECT_EQ(got, c.text) << c.locale << " " << c.value;
  }
  EXPECT_EQ(Numbers("en_US").FormatInt(-42), "-42");
}

TEST(Numbers, ParsesInTheLocaleStrictlyOrLeniently) {
  struct Case {
    const char* locale;
    const char* text;
    bool lenient;
    std::optional<double> value;
  } cases[] = {
      {"ro_RO", "3,5", false, 3.5},
      {"en_US", "3.5", false, 3.5},
      {"ro_RO", "3.5", false, std::nullopt},
      {"ro_RO", "3.5", true, 3.5},
      {"en_US", "3,5", true, 3.5},
      {"en_US", " 7 ", false, std::nullopt},
      {"en_US", " 7 ", true, 7.0},
      {"en_US", "-0.25", false, -0.25},
      {"en_US", "1E-07", false, 1e-7},
      {"en_US", "", false, std::nullopt},
      {"en_US", ".", true, std::nullopt},
      {"en_US", "1.2.3", true, std::nullopt},
      {"en_US", "12abc", true, std::nullopt},
      {"en_US", "+4", false, std::nullopt},
      {"en_US", "+4", true, 4.0},
  };
  for (const auto& c : cases) {
    // Strict parsing takes the locale's own separator and no spaces or plus sign. Lenient parsing
    // allows these and either separator, but still refuses "1.2.3", "12abc" and a lone ".".
    EXPECT_EQ(Numbers(c.locale).ParseDouble(c.text, c.lenient), c.value) << c.locale << " '" << c.text << "'";
  }
  Numbers en("en_US");
  EXPECT_EQ(en.ParseInt("123456789"), 123456789);
  EXPECT_EQ(en.ParseInt("-12"), -12);
  // One more than the largest 32-bit int: refused, not wrapped.
  EXPECT_EQ(en.ParseInt("2147483648"), std::nullopt);
  EXPECT_EQ(en.ParseInt("1.5"), std::nullopt);
  EXPECT_EQ(en.ParseInt(" 8", true), 8);
  EXPECT_EQ(en.ParseFloat("0.1"), 0.1f);
}

TEST(Numbers, RoundsHalvesToEven) {
  struct Case {
    // 0.125 and 0.375 are exact halves and go to the even digit, 0.12 and 0.38. 2.675 and 1.005
    // are stored slightly below the half, so they go down.
    double in, out;
  } twoPlaces[] = {{2.675, 2.67},   {0.125, 0.12}, {0.375, 0.38},  {1.005, 1.0},
                   {-0.125, -0.12}, {50.0, 50.0},  {3.14159, 3.14}};
  for (const auto& c : twoPlaces) EXPECT_EQ(Numbers::Round2(c.in), c.out) << c.in;
  struct IntCase {
    double in;
    int out;
  } ints[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.4999, 0}, {1e12, 2147483647}};
  // 1e12 does not fit an int and is held at the largest one.
  for (const auto& c : ints) EXPECT_EQ(Numbers::RoundToInt(c.in), c.out) << c.in;
}

TEST(Numbers, KnowsTheDecimalSeparatorAndFallsBackOnUnknownLocales) {
  EXPECT_EQ(Numbers("ro_RO").DecimalSeparator(), ",");
  EXPECT_EQ(Numbers("en_US").DecimalSeparator(), ".");
  EXPECT_EQ(Numbers("").LocaleName(), "en_US");
}
