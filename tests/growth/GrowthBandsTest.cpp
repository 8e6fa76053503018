#include <gtest/gtest.h>

#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "growth/ChartAxes.h"
#include "growth/GrowthBands.h"

TEST(GrowthBands, PercentileLinesInTheChartsAxes) {
  const Services s = Services::ForTests();
  RecordingLog log;
  const GrowthStandard who = GrowthStandard::FromAssets(*s.files, log);
  if (!who.Loaded()) GTEST_SKIP() << "WHO reference data is not installed in the assets";

  const ChartAxes axes(365, 9.4f, 1.0f);  // 549 days, 15 kg
  const GrowthBandPoints bands = GrowthBands::Build(who, "F", GrowthMeasure::Weight, axes, 1.0f);
  for (size_t i = 0; i < bands.lines.size(); ++i) {
    ASSERT_EQ(bands.lines[i].size(), 550u);  // days 0..549
    const double kg = *who.ValueAt("F", GrowthMeasure::Weight, 549, GrowthStandard::kPercentiles[i].z);
    EXPECT_FLOAT_EQ(bands.lines[i].back().x, 549.0f / 549.0f);
    EXPECT_FLOAT_EQ(bands.lines[i].back().y, static_cast<float>(kg) / 15.0f);
    if (i > 0) {
      EXPECT_GT(bands.lines[i][200].y, bands.lines[i - 1][200].y);
    }
  }
  // The P15-P85 area: along P15, back along P85, closed.
  ASSERT_EQ(bands.middle.size(), 550u * 2 + 1);
  EXPECT_EQ(bands.middle.front(), bands.lines[1].front());
  EXPECT_EQ(bands.middle[549], bands.lines[1].back());
  EXPECT_EQ(bands.middle[550], bands.lines[3].back());
  EXPECT_EQ(bands.middle[1099], bands.lines[3].front());
  EXPECT_EQ(bands.middle.back(), bands.middle.front());

  // Past five years the lines stop at 1826 days; in inches they scale with the axis.
  const float toInch = 1.0f / 2.54f;
  const ChartAxes old(1826, 110.0f, toInch);  // 80 months = 2440 days
  const auto len = GrowthBands::Build(who, "M", GrowthMeasure::Length, old, toInch);
  ASSERT_EQ(len.lines[2].size(), 1827u);
  EXPECT_FLOAT_EQ(len.lines[2].back().x, 1826.0f / 2440.0f);
  EXPECT_FLOAT_EQ(len.lines[2].back().y,
                  static_cast<float>(*who.ValueAt("M", GrowthMeasure::Length, 1826, 0.0)) * toInch / old.MaxValue());

  EXPECT_TRUE(GrowthBands::Build(GrowthStandard(), "M", GrowthMeasure::Length, axes, 1.0f).middle.empty());
}
