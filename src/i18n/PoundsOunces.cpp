// SPDX-License-Identifier: Apache-2.0
#include "i18n/PoundsOunces.h"

#include <cmath>
#include <cstdint>

#include "engine/platform/Numbers.h"
#include "i18n/UnitConverter.h"

PoundsOunces PoundsOunces::FromPounds(double pounds) {
  PoundsOunces result;
  // Infinity and NaN give 0 lb 0 oz and are kept away from the rounding to an integer.
  if (!std::isfinite(pounds)) return result;
  // The whole weight is rounded in ounces before it is split: 1.999 lb is 31.984 oz, so 32, so 2
  // lb 0 oz.
  const int32_t total = Numbers::RoundToInt(std::fabs(pounds) * 16.0);
  // A weight that rounds to nothing, such as -0.01 lb, gets no minus sign.
  result.negative = pounds < 0 && total > 0;
  result.pounds = total / 16;
  result.ounces = total % 16;
  return result;
}

PoundsOunces PoundsOunces::FromKg(float kg) { return FromPounds(UnitConverter::ConvertKgToLb(kg)); }

std::string PoundsOunces::Text(const Numbers& numbers, const std::string& lb, const std::string& oz) const {
  return (negative ? "-" : "") + numbers.FormatInt(pounds) + " " + lb + " " + numbers.FormatInt(ounces) + " " + oz;
}
