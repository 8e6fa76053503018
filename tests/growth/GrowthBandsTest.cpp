// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "growth/ChartAxes.h"
#include "growth/GrowthBands.h"

namespace {

// A percentile value worked out from WHO's published daily LMS table ("who/weianthro.txt",
// "who/lenanthro.txt": sex 1 boys, 2 girls, age in days, L, M, S): M (1 + L S z)^(1/L).
double Published(const Files& files, const char* table, int sex, int day, double z) {
  const AssetRead r = files.ReadAsset(std::string("who/") + table);
  std::istringstream in(r.bytes);
  std::string line;
  // The closing tab is part of the match, so a search for day 20 does not stop at day 200.
  const std::string prefix = std::to_string(sex) + "\t" + std::to_string(day) + "\t";
  while (std::getline(in, line)) {
    if (line.rfind(prefix, 0) != 0) continue;
    std::istringstream fields(line.substr(prefix.size()));
    double l = 0, m = 0, s = 0;
    fields >> l >> m >> s;
    // With L = 0 the power form would divide by zero, so its limit M exp(S z) is used. Otherwise L
    // = 1, M = 50, S = 0.04 and z = 2 give 50 * 1.08 = 54.
    return l == 0 ? m * std::exp(s * z) : m * std::pow(1 + l * s * z, 1 / l);
  }
  ADD_FAILURE() << "no row for sex " << sex << ", day " << day << " in " << table;
  // The failure is recorded without ending the test; the 0 only gives the caller something to
  // compare.
  return 0;
}

}  // namespace

TEST(GrowthBands, PercentileLinesInTheChartsAxes) {
  const Services s = Services::ForTests();
  RecordingLog log;
  const GrowthStandard who = GrowthStandard::FromAssets(*s.files, log);
  if (!who.Loaded()) GTEST_SKIP() << "WHO reference data is not installed in the assets";

  const ChartAxes axes(365, 9.4f, 1.0f);  // 549 days, 15 kg
  const GrowthBandPoints bands = GrowthBands::Build(who, "F", GrowthMeasure::Weight, axes, 1.0f);
  // Line i belongs to kPercentiles[i], and a point's index in its line is its day, so [200] is day
  // 200.
  for (size_t i = 0; i < bands.lines.size(); ++i) {
    ASSERT_EQ(bands.lines[i].size(), 550u);  // days 0..549
    const double z = GrowthStandard::kPercentiles[i].z;
    EXPECT_FLOAT_EQ(bands.lines[i].back().x, 549.0f / 549.0f);
    EXPECT_NEAR(bands.lines[i].back().y, Published(*s.files, "weianthro.txt", 2, 549, z) / 15.0, 1e-5) << i;
    EXPECT_FLOAT_EQ(bands.lines[i][200].x, 200.0f / 549.0f);
    EXPECT_NEAR(bands.lines[i][200].y, Published(*s.files, "weianthro.txt", 2, 200, z) / 15.0, 1e-5) << i;
    if (i > 0) {
      EXPECT_GT(bands.lines[i][200].y, bands.lines[i - 1][200].y);
    }
  }
  // The P15-P85 area: along P15, back along P85, closed.
  ASSERT_EQ(bands.middle.size(), 550u * 2 + 1);
  // The outline is 550 points of lines[1] forwards, 550 of lines[3] backwards, then the first
  // point again: 1101 in all. Indexes 549 and 550 are therefore both day 549, where the path
  // crosses from P15 to P85, and 1099 is day 0 of P85.
  EXPECT_EQ(bands.middle.front(), bands.lines[1].front());
  EXPECT_EQ(bands.middle[549], bands.lines[1].back());
  EXPECT_EQ(bands.middle[550], bands.lines[3].back());
  EXPECT_EQ(bands.middle[1099], bands.lines[3].front());
  EXPECT_EQ(bands.middle.back(), bands.middle.front());

  // Past five years the lines stop at 1826 days; in inches they scale with the axis.
  const float toInch = 1.0f / 2.54f;
  // The same factor goes to the axes and to Build(), so values and axis maximum are both in inches
  // and their ratio stays right.
  const ChartAxes old(1826, 110.0f, toInch);  // 80 months = 2440 days
  const auto len = GrowthBands::Build(who, "M", GrowthMeasure::Length, old, toInch);
  ASSERT_EQ(len.lines[2].size(), 1827u);
  // The x divisor is the axis's 2440 days, not the last day with data, so the line ends at about
  // 0.75 of the width.
  EXPECT_FLOAT_EQ(len.lines[2].back().x, 1826.0f / 2440.0f);
  EXPECT_NEAR(len.lines[2].back().y, Published(*s.files, "lenanthro.txt", 1, 1826, 0.0) * toInch / old.MaxValue(),
              1e-5);
  EXPECT_NEAR(len.lines[4][700].y, Published(*s.files, "lenanthro.txt", 1, 700, 1.881) * toInch / old.MaxValue(), 1e-5)
      << "P97, lying length";

  // A standard without tables gives no outline at all, not one of zeros.
  EXPECT_TRUE(GrowthBands::Build(GrowthStandard(), "M", GrowthMeasure::Length, axes, 1.0f).middle.empty());
}
