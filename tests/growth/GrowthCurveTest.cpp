// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/platform/RecordingLog.h"
#include "growth/ChartAxes.h"
#include "growth/GrowthCurve.h"

TEST(GrowthCurve, PlacesEachSampleAtItsOwnAgeAndValue) {
  // One year, 75 cm: the axes reach 18 months (549 days) and 120 cm.
  const ChartAxes axes(365, 75.0f, 1.0f);
  const std::vector<StoredSample> rows = {{365.0, 75.0}, {0.0, 50.0}, {183.0, 66.0}};
  RecordingLog log;
  const GrowthCurvePoints c = GrowthCurve::Build(rows, axes, 1.0f, &log);

  // One point per sample, starting at the first measurement: no line from the chart's corner.
  ASSERT_EQ(c.points.size(), 3u);
  EXPECT_FLOAT_EQ(c.points[0].x, 0.0f);
  EXPECT_FLOAT_EQ(c.points[0].y, 50.0f / 120.0f);
  EXPECT_FLOAT_EQ(c.points[1].x, 183.0f / 549.0f);
  EXPECT_FLOAT_EQ(c.points[1].y, 66.0f / 120.0f);
  EXPECT_FLOAT_EQ(c.points[2].x, 365.0f / 549.0f);
  EXPECT_FLOAT_EQ(c.points[2].y, 75.0f / 120.0f);
  EXPECT_EQ(c.samples.back().age, 365);  // the newest sample carries the marker
  EXPECT_EQ(c.skipped, 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(GrowthCurve, KeepsTheRatiosInImperialUnits) {
  const float toInch = 1.0f / 2.54f;
  const ChartAxes cm(365, 75.0f, 1.0f), in(365, 75.0f, toInch);
  const std::vector<GrowthSample> samples = {{100, 60.0}, {365, 75.0}};
  const auto metric = GrowthCurve::Build(samples, cm, 1.0f);
  const auto imperial = GrowthCurve::Build(samples, in, toInch);
  // The inch axis reaches 40 in: 75 cm = 29.53 in sits at 0.738, not at 75 / 120.
  EXPECT_FLOAT_EQ(imperial.points[1].y, 75.0f * toInch / 40.0f);
  EXPECT_FLOAT_EQ(imperial.points[1].x, metric.points[1].x);
}

TEST(GrowthCurve, ANewbornAtAgeAndValueZeroGetsFinitePoints) {
  const ChartAxes axes(0, 0.0f, 1.0f);
  const auto c = GrowthCurve::Build(std::vector<GrowthSample>{{0, 0.0}}, axes, 1.0f);
  ASSERT_EQ(c.points.size(), 1u);  // one measurement, one point
  EXPECT_EQ(c.points[0], (Vec2{0.0f, 0.0f}));

  const auto ten = GrowthCurve::Build(std::vector<GrowthSample>{{10, 3.4}}, ChartAxes(10, 3.4f, 1.0f), 1.0f);
  EXPECT_TRUE(std::isfinite(ten.points[0].x) && std::isfinite(ten.points[0].y));
  EXPECT_FLOAT_EQ(ten.points[0].x, 10.0f / 30.5f);  // one month
}

TEST(GrowthCurve, SkipsRowsThatAreNotSamplesAndSaysSoOnce) {
  const ChartAxes axes(365, 9.4f, 1.0f);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<StoredSample> rows = {
      {30.0, 4.5},  {std::nullopt, 5.0}, {60.5, 5.5},  {90.0, std::nullopt}, {nan, 6.0},
      {120.0, nan}, {1e12, 7.0},         {365.0, 9.4}, {-5.0, 3.0},  // a whole-day age before birth is drawn on the age
                                                                     // axis
  };
  RecordingLog log;
  const auto c = GrowthCurve::Build(rows, axes, 1.0f, &log);
  EXPECT_EQ(c.skipped, 6);
  ASSERT_EQ(c.samples.size(), 3u);
  EXPECT_EQ(c.samples[0].age, -5);
  EXPECT_EQ(c.points[0].x, 0.0f);
  EXPECT_EQ(c.samples[2].age, 365);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("skipped 6 rows"));
}

TEST(GrowthCurve, ValuesAboveTheAxisLieAboveTheChart) {
  // The age axis holds x to 0..1; values are not held.
  const ChartAxes axes(365, 9.4f, 1.0f);  // 549 days, 15 kg
  const auto c = GrowthCurve::Build(std::vector<GrowthSample>{{2000, 30.0}}, axes, 1.0f);
  EXPECT_EQ(c.points[0].x, 1.0f);
  EXPECT_FLOAT_EQ(c.points[0].y, 2.0f);
}

TEST(GrowthCurve, ThinningKeepsEachPixelColumnsExtremesAndTheEnds) {
  // Ten points in each of two columns of a two-pixel chart, zigzagging.
  std::vector<Vec2> points;
  for (int i = 0; i < 20; ++i) points.push_back({i / 20.0f, (i % 3) / 2.0f + (i == 13 ? 0.7f : 0.0f)});
  const std::vector<Vec2> thin = GrowthCurve::Thin(points, 2);
  ASSERT_LE(thin.size(), 8u);
  EXPECT_EQ(thin.front(), points.front());
  EXPECT_EQ(thin.back(), points.back());
  EXPECT_NE(std::find(thin.begin(), thin.end(), points[13]), thin.end());  // the highest point of the second column
  for (size_t i = 1; i < thin.size(); ++i) EXPECT_GE(thin[i].x, thin[i - 1].x);  // order kept
  EXPECT_EQ(GrowthCurve::Thin(points, 100), points);                             // a column a point: nothing merged
}

TEST(GrowthCurve, SimplifyingKeepsTheLineWithinTheToleranceWithFewerPoints) {
  const Vec2 size{500.0f, 400.0f};  // canvas units
  // The distance in canvas units from a point to the simplified line.
  const auto strays = [&](const std::vector<Vec2>& line, Vec2 p) {
    float best = 1e9f;
    for (size_t i = 1; i < line.size(); ++i) {
      const float ax = line[i - 1].x * size.x, ay = line[i - 1].y * size.y;
      const float dx = line[i].x * size.x - ax, dy = line[i].y * size.y - ay;
      const float l2 = dx * dx + dy * dy;
      const float t = l2 > 0 ? std::clamp(((p.x * size.x - ax) * dx + (p.y * size.y - ay) * dy) / l2, 0.0f, 1.0f) : 0;
      best = std::min(best, std::hypot(p.x * size.x - ax - t * dx, p.y * size.y - ay - t * dy));
    }
    return best;
  };
  struct Case {
    const char* shape;
    std::vector<Vec2> points;
    size_t atMost;
  };
  std::vector<Vec2> straight, curve, spike, back;
  for (int day = 0; day <= 1826; ++day) {
    const float x = day / 1826.0f;
    straight.push_back({x, 0.2f + 0.5f * x});
    curve.push_back({x, 0.1f + 0.8f * std::sqrt(x)});  // steep at first, as the WHO curves
    spike.push_back({x, day == 900 ? 0.9f : 0.3f});
  }
  for (int i = 0; i <= 40; ++i) back.push_back({i <= 20 ? i / 40.0f : (40 - i) / 40.0f, i / 40.0f});  // turns back
  const Case cases[] = {{"a straight line", straight, 2},
                        {"a smooth curve", curve, 120},
                        {"a spike", spike, 5},
                        {"a line that turns back", back, 3}};
  for (const Case& c : cases) {
    const std::vector<Vec2> simple = GrowthCurve::Simplify(c.points, size, 0.05f);
    EXPECT_LE(simple.size(), c.atMost) << c.shape;
    EXPECT_EQ(simple.front(), c.points.front()) << c.shape;
    EXPECT_EQ(simple.back(), c.points.back()) << c.shape;
    float worst = 0.0f;
    for (Vec2 p : c.points) worst = std::max(worst, strays(simple, p));
    EXPECT_LE(worst, 0.05f + 1e-3f) << c.shape;
  }
  EXPECT_EQ(GrowthCurve::Simplify({{0, 0}, {1, 1}}, size, 0.05f).size(), 2u);
}
