// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

class Numbers;

// How a parent reads a WHO z-score: the percentile in words and the z beside it.
struct PercentileReading {
  std::string words;     // "42nd percentile", "<1st percentile", ">99th percentile"; "percentila 42"
  std::string z;         // "z −0.35": two decimals in the locale, a true minus sign
  bool outside = false;  // below P3 or above P97: shown in amber
};

// `words` is the language's text with "{0}" for the ordinal ("{0} percentile", "percentila
// {0}"), `languageTag` picks the ordinal rule. A z that is not finite gives an empty reading.
PercentileReading ReadPercentile(double z, const Numbers& numbers, std::string_view languageTag,
                                 std::string_view words);
