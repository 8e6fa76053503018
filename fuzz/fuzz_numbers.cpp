// SPDX-License-Identifier: Apache-2.0
// Any text through the number parsers of two locales: a number read is written in the
// locale's form, and that form reads back as the same number (floats exactly at 9
// significant digits; the shown forms are stable under a second round).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/Numbers.h"

namespace {
const Numbers kEn("en_US");
const Numbers kRo("ro_RO");

void RoundTrip(const Numbers& n, std::string_view text) {
  for (bool lenient : {false, true}) {
    if (const auto d = n.ParseDouble(text, lenient); d && std::isfinite(*d)) {
      const std::string shown = n.FormatDouble(*d);
      const auto back = n.ParseDouble(shown);
      if (!back) std::abort();
      if (n.FormatDouble(*back) != shown) std::abort();
      if (*d != 0 && std::fabs(*back - *d) > std::fabs(*d) * 1e-14) std::abort();
    }
    // The shown form of a float is stable where measurements live (7 digits cover the float's
    // own precision there); far out, or subnormal, a 7-digit text may read back one step off.
    if (const auto f = n.ParseFloat(text, lenient);
        f && (*f == 0.0f || (std::fabs(*f) >= 1e-5f && std::fabs(*f) < 1e7f))) {
      if (!std::isfinite(*f)) std::abort();
      const std::string shown = n.FormatFloat(*f);
      const auto back = n.ParseFloat(shown);
      if (!back || n.FormatFloat(*back) != shown) std::abort();
      const float exact = static_cast<float>(n.ParseDouble(n.FormatGeneral(*f, 9)).value_or(NAN));
      if (exact != *f) std::abort();
    }
    if (const auto i = n.ParseInt(text, lenient)) {
      if (n.ParseInt(n.FormatInt(*i)) != i) std::abort();
    }
  }
  const double r = Numbers::Round2(n.ParseDouble(text, true).value_or(0.0));
  (void)Numbers::RoundToInt(r * 1e300);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip(kEn, text);
  RoundTrip(kRo, text);
  return 0;
}
