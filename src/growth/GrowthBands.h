// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "growth/GrowthStandard.h"

class ChartAxes;

// The WHO percentile curves of one sex and measure in a chart's normalized coordinates.
struct GrowthBandPoints {
  // P3, P15, P50, P85, P97 (the order of GrowthStandard::kPercentiles), one point a day.
  std::array<std::vector<Vec2>, 5> lines;
  // The area between P15 and P85: P15 forward, P85 backward, closed on its first point.
  std::vector<Vec2> middle;
};

// Builds the percentile lines for the days 0..min(1826, the age axis maximum), values turned
// into display units by `toDisplay` and placed by the axes like the child's curve. Empty when
// the standard is not loaded.
class GrowthBands {
 public:
  static GrowthBandPoints Build(const GrowthStandard& standard, std::string_view sex, GrowthMeasure measure,
                                const ChartAxes& axes, float toDisplay);
};
