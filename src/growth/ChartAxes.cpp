// SPDX-License-Identifier: Apache-2.0
#include "growth/ChartAxes.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/platform/Numbers.h"

namespace {
constexpr std::array<int, 11> kSteps = {1, 2, 3, 6, 10, 12, 15, 20, 25, 30, 50};
}

namespace {
// The smallest 1, 2 or 5 x 10^k that is at least `least` (finite, above 0).
double NiceStep(double least) {
  double base = std::pow(10.0, std::floor(std::log10(least)));
  for (;;) {
    for (double m : {1.0, 2.0, 5.0})
      if (m * base >= least) return m * base;
    base *= 10.0;
  }
}
}  // namespace

void Div(float num, double& divLenght, int& divNum) {
  if (!std::isfinite(num)) {
    divLenght = kSteps[0];
    divNum = 0;
    return;
  }
  const float a = num / 5.0f;
  int best = kSteps[0];
  float bestDistance = a;  // so that a of 0.5 or less (or NaN) keeps the first step
  for (int step : kSteps) {
    const float distance = std::fabs(static_cast<float>(step) - a);
    if (distance < bestDistance) {
      best = step;
      bestDistance = distance;
    }
  }
  divLenght = best;
  divNum = Numbers::RoundToInt(num / static_cast<float>(best));
  if (divNum > kMaxDivisions) {
    divLenght = NiceStep(static_cast<double>(num) / kMaxDivisions);
    divNum = Numbers::RoundToInt(static_cast<double>(num) / divLenght);
  }
}

std::string AxisTick::Name() const {
  if (std::fabs(label) < 1e15) return std::to_string(static_cast<long long>(std::llround(label)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", label);
  return buf;
}

AxisDivision Div(float num) {
  AxisDivision d;
  Div(num, d.step, d.count);
  return d;
}

int AgeSpan(int ageDays) {
  const float months = static_cast<float>(ageDays) * 1.5f / ChartAxes::kDaysPerMonth;
  return Numbers::RoundToInt(months);
}

float ValueSpan(float currentValue, float toDisplay) {
  const float span = currentValue * 1.5f * toDisplay;
  return static_cast<float>(Numbers::Round2(span));
}

float ValueSpan(std::string_view currentValue, const Numbers& numbers, float toDisplay) {
  return ValueSpan(numbers.ParseFloat(currentValue, true).value_or(0.0f), toDisplay);
}

ChartAxes::ChartAxes(int ageDays, float currentValue, float toDisplay)
    : age_(AtLeastOne(static_cast<float>(AgeSpan(ageDays)))), value_(AtLeastOne(ValueSpan(currentValue, toDisplay))) {}

ChartAxes ChartAxes::FromText(int ageDays, std::string_view currentValue, const Numbers& numbers, float toDisplay) {
  return ChartAxes(ageDays, numbers.ParseFloat(currentValue, true).value_or(0.0f), toDisplay);
}

AxisDivision ChartAxes::AtLeastOne(float span) {
  // NaN fails the comparison and also counts as 1; so does a span beyond the float range. Every span of 1 or more has a
  // count of at least 1, so the maximum is never 0.
  return Div(span >= 1.0f && std::isfinite(span) ? span : 1.0f);
}

std::vector<AxisTick> ChartAxes::Ticks(const AxisDivision& division) {
  std::vector<AxisTick> ticks;
  if (division.count <= 0) return ticks;
  ticks.reserve(static_cast<size_t>(division.count));
  for (int i = 1; i <= division.count; ++i)
    ticks.push_back({static_cast<float>(i) / static_cast<float>(division.count), i * division.step});
  return ticks;
}
