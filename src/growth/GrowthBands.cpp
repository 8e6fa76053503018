// SPDX-License-Identifier: Apache-2.0
#include "growth/GrowthBands.h"

#include <algorithm>
#include <cmath>

#include "growth/ChartAxes.h"

// Samples each percentile curve once a day, scales it to display units and places it by the axes,
// then joins two of the lines into a closed outline.
GrowthBandPoints GrowthBands::Build(const GrowthStandard& standard, std::string_view sex, GrowthMeasure measure,
                                    const ChartAxes& axes, float toDisplay) {
  GrowthBandPoints out;
  if (!standard.Loaded()) return out;
  // Rounded down so that no point lies past the axis: a maximum of 1000.5 days ends the curves at
  // day 1000.
  const int last = std::min(GrowthStandard::kLastDay, static_cast<int>(std::floor(axes.MaxAgeDays())));
  for (size_t i = 0; i < GrowthStandard::kPercentiles.size(); ++i) {
    const std::vector<double> values = standard.Curve(sex, measure, GrowthStandard::kPercentiles[i].z, 0, last);
    std::vector<Vec2>& line = out.lines[i];
    line.reserve(values.size());
    for (size_t day = 0; day < values.size(); ++day)
      line.push_back({axes.X(static_cast<float>(day)), axes.Y(static_cast<float>(values[day]) * toDisplay)});
  }
  const std::vector<Vec2>& low = out.lines[1];
  const std::vector<Vec2>& high = out.lines[3];
  if (!low.empty()) {
    out.middle.reserve(low.size() + high.size() + 1);
    out.middle.insert(out.middle.end(), low.begin(), low.end());
    // Going back along the upper line keeps the outline from crossing itself; 3 days give 3 + 3 +
    // 1 = 7 points.
    out.middle.insert(out.middle.end(), high.rbegin(), high.rend());
    out.middle.push_back(low.front());
  }
  return out;
}
