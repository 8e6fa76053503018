// SPDX-License-Identifier: Apache-2.0
#include "i18n/Ordinal.h"

#include <cstdlib>

std::string Ordinal(int n, std::string_view languageTag) {
  std::string out = std::to_string(n);
  if (languageTag == "_ro") return out;
  // The sign is dropped so that the remainders are not negative: -21 becomes "-21st".
  const long magnitude = std::labs(static_cast<long>(n));
  const long lastTwo = magnitude % 100;
  const long last = magnitude % 10;
  // Tested before the last digit, which would turn 111 into "111st".
  if (lastTwo >= 11 && lastTwo <= 13) return out + "th";
  return out + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}
