// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/MeasurementSamples.h"
#include "engine/core/Vec2.h"

class ChartAxes;
class Log;

// One stored measurement row as read (age and value, each a number or nothing).
using StoredSample = MeasurementRow;

// One usable sample: age in whole days, value in metric units.
struct GrowthSample {
  int age = 0;
  double data = 0.0;
};

// The child's curve in a chart's normalized coordinates ((0, 0) bottom-left, (1, 1) top-right).
struct GrowthCurvePoints {
  std::vector<GrowthSample> samples;  // the usable rows, sorted by age
  std::vector<Vec2> points;           // one point per sample, oldest first (no origin point)
  int skipped = 0;                    // rows that were not samples
};

// Places samples against a chart's axes: each at x = age / axis maximum in days (held to
// 0..1) and y = value in display units / axis maximum (not held: a value above the axis lies
// above the chart). Rows whose age is not a whole number of days or whose value is not a
// finite number are skipped, with one log line per build. The points are meant for a
// polyline whose rectangle covers the chart's grid; the curve starts at the first stored
// measurement, never at the chart's corner, and the last point is the newest sample.
class GrowthCurve {
 public:
  // `toDisplay` turns a metric value into display units (1 for metric). `log` may be null.
  static GrowthCurvePoints Build(std::span<const StoredSample> rows, const ChartAxes& axes, float toDisplay, Log* log);
  // The same for samples known to be sound.
  static GrowthCurvePoints Build(std::vector<GrowthSample> samples, const ChartAxes& axes, float toDisplay);
  // The points a line needs when the chart is `columns` pixels wide: within each pixel column
  // only the first, lowest, highest and last point stay (in their order), so the line covers
  // the same pixels. The first and the last point always stay.
  static std::vector<Vec2> Thin(const std::vector<Vec2>& points, int columns);
  // The fewest of the points (the first and the last among them, in their order) whose line
  // stays within `tolerance` canvas units of the line through all of them, on a plot of `size`
  // canvas units: a smooth curve of a point a day needs a few dozen.
  static std::vector<Vec2> Simplify(const std::vector<Vec2>& points, Vec2 size, float tolerance);
};
