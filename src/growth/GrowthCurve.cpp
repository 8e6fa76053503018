// SPDX-License-Identifier: Apache-2.0
#include "growth/GrowthCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "growth/ChartAxes.h"

namespace {

// Turns stored rows into chart points and reduces point lists for drawing. The Build that takes
// rows filters them and hands the rest to the other Build, which sorts and places them. Thin and
// Simplify work on any list of points, independently of each other, and both keep its first and
// last point.
constexpr double kFloatMax = std::numeric_limits<float>::max();

// The bounds are those of a 32-bit int, so the cast to int in Build cannot overflow.
bool WholeDays(double age) {
  return std::isfinite(age) && age == std::floor(age) && age >= -2147483648.0 && age <= 2147483647.0;
}

}  // namespace

GrowthCurvePoints GrowthCurve::Build(std::span<const StoredSample> rows, const ChartAxes& axes, float toDisplay,
                                     Log* log) {
  std::vector<GrowthSample> samples;
  samples.reserve(rows.size());
  int skipped = 0;
  // The range test is a negated <=, which also turns NaN away, as comparisons with NaN are false.
  for (const StoredSample& row : rows) {
    // A value beyond the single-precision range has no place on the chart either.
    if (!row.age || !WholeDays(*row.age) || !row.value || !(std::fabs(*row.value) <= kFloatMax)) {
      ++skipped;
      continue;
    }
    samples.push_back({static_cast<int>(*row.age), *row.value});
  }
  if (skipped > 0 && log)
    log->Write("Growth chart: skipped " + std::to_string(skipped) + (skipped == 1 ? " row" : " rows") +
               " without a whole-day age and a numeric value");
  GrowthCurvePoints out = Build(std::move(samples), axes, toDisplay);
  // Set afterwards, because the other Build starts a fresh result with a count of 0.
  out.skipped = skipped;
  return out;
}

GrowthCurvePoints GrowthCurve::Build(std::vector<GrowthSample> samples, const ChartAxes& axes, float toDisplay) {
  GrowthCurvePoints out;
  const auto byAge = [](const GrowthSample& a, const GrowthSample& b) { return a.age < b.age; };
  // The stable sort keeps samples of the same day in the order they were read.
  if (!std::is_sorted(samples.begin(), samples.end(), byAge)) std::stable_sort(samples.begin(), samples.end(), byAge);
  out.points.reserve(samples.size());
  for (const GrowthSample& s : samples) {
    // An age of 400 days on a 365-day axis is drawn at the right edge, a negative age at the left
    // one.
    const float x = std::clamp(axes.X(static_cast<float>(s.age)), 0.0f, 1.0f);
    float y = axes.Y(static_cast<float>(s.data) * toDisplay);
    // NaN fails the comparison and so goes below the chart.
    if (!std::isfinite(y)) y = y > 0.0f ? 1e3f : -1e3f;  // far off the chart, but drawable
    out.points.push_back({x, y});
  }
  // Moved only now, since the loop above still reads the samples.
  out.samples = std::move(samples);
  return out;
}

std::vector<Vec2> GrowthCurve::Thin(const std::vector<Vec2>& points, int columns) {
  if (columns <= 0 || points.size() <= 4) return points;
  std::vector<Vec2> out;
  // A size hint, not a limit: x = 1 falls in a column of its own, one past the last.
  out.reserve(std::min(points.size(), static_cast<size_t>(columns) * 4 + 2));
  auto column = [columns](float x) { return static_cast<long>(std::floor(x * static_cast<float>(columns))); };
  size_t i = 0;
  while (i < points.size()) {
    // One column: [i, end).
    size_t end = i + 1;
    // A column is a run of neighbouring points, so the points must come ordered by x.
    const long c = column(points[i].x);
    while (end < points.size() && column(points[end].x) == c) ++end;
    size_t low = i, high = i;
    for (size_t k = i; k < end; ++k) {
      if (points[k].y < points[low].y) low = k;
      if (points[k].y > points[high].y) high = k;
    }
    // These indexes never decrease, so comparing each with the one before is enough to drop
    // repeats. For y values 1, 2, 3 they are 0, 0, 2, 2, and points 0 and 2 stay.
    size_t keep[4] = {i, std::min(low, high), std::max(low, high), end - 1};
    for (size_t k = 0; k < 4; ++k)
      if (k == 0 || keep[k] != keep[k - 1]) out.push_back(points[keep[k]]);
    i = end;
  }
  return out;
}

std::vector<Vec2> GrowthCurve::Simplify(const std::vector<Vec2>& points, Vec2 size, float tolerance) {
  // The negated test also returns the points unchanged for a NaN tolerance.
  if (points.size() <= 2 || !(tolerance > 0.0f)) return points;
  // Douglas-Peucker in canvas units, without recursion: a span keeps its farthest point when
  // that lies beyond the tolerance, and is split there.
  const auto at = [&](size_t i) { return Vec2{points[i].x * size.x, points[i].y * size.y}; };
  std::vector<char> keep(points.size(), 0);
  keep.front() = keep.back() = 1;
  std::vector<std::pair<size_t, size_t>> spans{{0, points.size() - 1}};
  // Distances are compared squared, which saves a square root per point.
  const double limit = static_cast<double>(tolerance) * tolerance;
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    if (last <= first + 1) continue;
    const Vec2 a = at(first), b = at(last);
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    double farthest = -1.0;
    size_t index = first;
    for (size_t i = first + 1; i < last; ++i) {
      const Vec2 p = at(i);
      const double px = p.x - a.x, py = p.y - a.y;
      double d2 = 0.0;
      // Both ends coincide, so there is no direction to project on and the distance to that one
      // place counts.
      if (length2 <= 0.0) {
        d2 = px * px + py * py;
      } else {
        // To the segment, not the infinite line: a curve that turns back keeps its tip.
        const double t = std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
        const double ex = px - t * dx, ey = py - t * dy;
        d2 = ex * ex + ey * ey;
      }
      if (d2 > farthest) {
        farthest = d2;
        index = i;
      }
    }
    // With ends (0, 0) and (10, 0) and a tolerance of 2, a point at (5, 3) has 9 > 4 and is kept.
    // If no point is beyond the limit, all those between the ends are dropped.
    if (farthest > limit) {
      keep[index] = 1;
      spans.push_back({first, index});
      spans.push_back({index, last});
    }
  }
  std::vector<Vec2> out;
  // Spans are handled in no particular order; walking the marks by index restores the order of the
  // points.
  for (size_t i = 0; i < points.size(); ++i)
    if (keep[i]) out.push_back(points[i]);
  return out;
}
