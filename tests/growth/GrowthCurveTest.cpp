// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
