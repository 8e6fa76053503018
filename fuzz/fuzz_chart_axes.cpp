// SPDX-License-Identifier: Apache-2.0
// Any age and stored value through the growth chart's axis maths: at most 20 divisions an
// axis, finite maxima above 0, ticks in order up to the end of the axis, no overflow.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/platform/Numbers.h"
#include "growth/ChartAxes.h"

namespace {
void Check(const ChartAxes& axes) {
  for (const auto& ticks : {axes.AgeTicks(), axes.ValueTicks()}) {
    if (ticks.empty() || ticks.size() > static_cast<size_t>(kMaxDivisions)) std::abort();
    float last = 0.0f;
    for (const AxisTick& t : ticks) {
      if (!(t.t > last) || t.t > 1.0f || !std::isfinite(t.label)) std::abort();
      last = t.t;
      (void)t.Name();
    }
    if (ticks.back().t != 1.0f) std::abort();
  }
  if (!(axes.MaxValue() > 0.0f) || !std::isfinite(axes.MaxValue())) std::abort();
  if (!(axes.MaxAgeDays() > 0.0f) || !std::isfinite(axes.MaxAgeDays())) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Numbers en("en_US");
  if (size < 8) return 0;
  int32_t age = 0;
  float factor = 0;
  std::memcpy(&age, data, 4);
  std::memcpy(&factor, data + 4, 4);
  const std::string_view text(reinterpret_cast<const char*>(data + 8), size - 8);
  // The display factors the app uses, and the bytes' own when they make a sane one.
  const float toDisplay = std::isfinite(factor) && factor > 0.01f && factor < 100.0f ? factor : 1.0f;
  Check(ChartAxes::FromText(age, text, en, toDisplay));
  if (const auto value = en.ParseFloat(text, true)) Check(ChartAxes(age, *value, toDisplay));
  (void)Div(en.ParseFloat(text, true).value_or(0.0f));
  return 0;
}
