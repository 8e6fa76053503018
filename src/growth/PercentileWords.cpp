// SPDX-License-Identifier: Apache-2.0
#include "growth/PercentileWords.h"

#include <charconv>
#include <cmath>

#include "engine/platform/Numbers.h"
#include "growth/GrowthStandard.h"
#include "i18n/FillIn.h"
#include "i18n/Ordinal.h"

// Turns a z-score into its percentile as an ordinal within the given words, a flag for the outer
// ranges and the z as text.
PercentileReading ReadPercentile(double z, const Numbers& numbers, std::string_view languageTag,
                                 std::string_view words) {
  PercentileReading out;
  if (!std::isfinite(z)) return out;
  const double percentile = GrowthStandard::Percentile(z);
  const int p = Numbers::RoundToInt(percentile);
  // Works on the rounded percentile: 0.3 becomes 0 and reads "<1st", 99.6 becomes 100 and reads
  // ">99th".
  const std::string ordinal = p < 1    ? "<" + Ordinal(1, languageTag)
                              : p > 99 ? ">" + Ordinal(99, languageTag)
                                       : Ordinal(p, languageTag);
  out.words = FillIn(words, ordinal);
  // Uses the unrounded percentile, so 2.8 reads as 3rd but still counts as outside.
  out.outside = percentile < 3.0 || percentile > 97.0;

  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(z), std::chars_format::fixed, 2);
  std::string digits = ec == std::errc() ? std::string(buf, end) : std::string("0.00");
  const size_t dot = digits.find('.');
  if (dot != std::string::npos) digits.replace(dot, 1, numbers.DecimalSeparator());
  // A z of -0.004 prints as 0.00, so it gets no minus sign.
  const bool negative = z < 0.0 && digits.find_first_not_of("0.,") != std::string::npos;
  out.z = std::string("z ") + (negative ? "\xE2\x88\x92" : "") + digits;
  return out;
}
