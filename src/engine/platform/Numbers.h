// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/LocaleDates.h"

// Culture-aware numbers for one locale (ICU symbols): the text forms the app shows and
// parses. Floats use the general format with at most 7 significant digits, doubles with
// up to 15: fixed notation while the decimal exponent is in -5 < e < digits, otherwise
// "1.5E+08" / "1E-07". No group separators are written.
class Numbers {
 public:
  explicit Numbers(const std::string& locale = "en_US");

  std::string FormatFloat(float value) const { return FormatGeneral(value, 7); }
  std::string FormatDouble(double value) const { return FormatGeneral(value, 15); }
  std::string FormatInt(int64_t value) const;
  std::string FormatGeneral(double value, int significantDigits) const;

  // Strict: the locale's own form only ("-12,5" in ro_RO; no spaces, signs other than a
  // leading minus, or group separators). Lenient: surrounding spaces, a leading '+',
  // and either '.' or ',' as the decimal mark.
  std::optional<double> ParseDouble(std::string_view text, bool lenient = false) const;
  std::optional<float> ParseFloat(std::string_view text, bool lenient = false) const;
  std::optional<int32_t> ParseInt(std::string_view text, bool lenient = false) const;

  // Rounds to 2 decimals on the exact binary value, an exact half going to the even digit
  // (0.125 -> 0.12; 2.675 is stored below the half and gives 2.67).
  static double Round2(double value);
  // Half to even: 2.5 -> 2, 3.5 -> 4. Saturates at the int range.
  static int32_t RoundToInt(double value);

  const std::string& DecimalSeparator() const { return decimal_; }
  const std::string& LocaleName() const { return locale_; }
  // Dates in the same locale.
  const LocaleDates& Dates() const { return dates_; }

 private:
  std::string locale_;
  std::string decimal_ = ".";
  // The plain hyphen-minus in every locale: some use U+2212, which no keyboard types.
  std::string minus_ = "-";
  LocaleDates dates_;
};
