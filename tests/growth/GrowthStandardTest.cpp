// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/DiskFiles.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "growth/GrowthStandard.h"

namespace {

// The WHO tables are not ours to ship: they come from the build's asset folder when installed.
class WhoTables : public ::testing::Test {
 protected:
  // A skip in SetUp() keeps the test body from running, so the tests below can read the standard's
  // optional results without asking first whether the tables are there.
  void SetUp() override {
    services_ = Services::ForTests();
    who_ = GrowthStandard::FromAssets(*services_.files, log_);
    if (!who_.Loaded()) GTEST_SKIP() << "WHO reference data is not installed in the assets";
  }
  nlohmann::json Monthly(const std::string& name) const {
    const AssetRead r = services_.files->ReadAsset("who/" + name);
    // A table that can't be read becomes a null value of size 0, which then fails the row count in
    // the test.
    if (!r.ok) return nlohmann::json();
    return nlohmann::json::parse(r.bytes);
  }

  Services services_;
  RecordingLog log_;
  GrowthStandard who_;
};

// These tables hold their numbers as strings, so each is parsed here; a missing key throws and
// fails the test.
double Number(const nlohmann::json& row, const char* key) { return std::stod(row.at(key).get<std::string>()); }

}  // namespace

TEST_F(WhoTables, MatchesWhosMonthlyTablesToOneDecimal) {
  struct Table {
    const char* file;
    const char* sex;
    GrowthMeasure measure;
  } tables[] = {
      {"wfa_boys_0_5_zscores.json", "M", GrowthMeasure::Weight},
      {"wfa_girls_0_5_zscores.json", "F", GrowthMeasure::Weight},
      {"lhfa_boys_0_5_zscores.json", "M", GrowthMeasure::Length},
      {"lhfa_girls_0_5_zscores.json", "F", GrowthMeasure::Length},
  };
  const struct {
    const char* key;
    double z;
  } columns[] = {{"SD3neg", -3}, {"SD2neg", -2}, {"SD0", 0}, {"SD2", 2}, {"SD3", 3}};
  for (const auto& t : tables) {
    // A month is 30.4375 days: read between the two whole days around it. The monthly tables
    // were rounded from their own LMS, up to 0.015 away from the daily ones: half a decimal
    // plus that.
    const double tolerance = 0.065;
    // Weighs the two days by the fraction: month 1 is 30.4375 days, so 0.5625 of day 30 and 0.4375
    // of day 31. Month 60 is 1826.25 days, and capping d1 at the last day makes both ends day 1826
    // instead of asking for a day without data.
    auto between = [&](double age, auto dayValue) {
      const int d0 = static_cast<int>(age), d1 = std::min(d0 + 1, GrowthStandard::kLastDay);
      const double f = age - d0;
      return (1 - f) * dayValue(d0) + f * dayValue(d1);
    };
    const nlohmann::json months = Monthly(t.file);
    // Length tables give month 24 twice: lying (to day 730), then standing (from day 731).
    ASSERT_EQ(months.size(), t.measure == GrowthMeasure::Length ? 62u : 61u) << t.file;
    // No month is -1, so the first row is never taken for a repeat.
    int previous = -1;
    for (const auto& row : months) {
      const int month = std::stoi(row.at("Month").get<std::string>());
      double age = month * 30.4375;
      // 24 * 30.4375 is 730.5, which would blend a lying with a standing length. The first row for
      // month 24 is read at day 730 and its repeat at day 731, both whole days, so nothing is
      // blended.
      if (month == 24 && t.measure == GrowthMeasure::Length) age = month == previous ? 731 : 730;
      previous = month;
      for (const auto& col : columns) {
        const double published = Number(row, col.key);
        const double value = between(age, [&](int d) { return *who_.ValueAt(t.sex, t.measure, d, col.z); });
        EXPECT_NEAR(value, published, tolerance) << t.file << " month " << month << " " << col.key;
        // The published value's z lies as near to the column's as its rounding allows.
        auto z = [&](double x) { return between(age, [&](int d) { return *who_.ZScore(t.sex, t.measure, d, x); }); };
        // Checked from both sides: the z of the value less the tolerance may not lie above the
        // column's, nor that of the value plus the tolerance below it.
        EXPECT_LE(z(published - tolerance), col.z) << t.file << " month " << month << " " << col.key;
        EXPECT_GE(z(published + tolerance), col.z) << t.file << " month " << month << " " << col.key;
      }
    }
  }
}

TEST_F(WhoTables, KnownPointsAndTheRestrictedWeightRule) {
  const auto z0 = who_.ZScore("M", GrowthMeasure::Weight, 0, 3.3464);
  ASSERT_TRUE(z0);
  // A weight equal to the median M has (x / M)^L = 1, so its z is 0 whatever L and S are.
  EXPECT_NEAR(*z0, 0.0, 1e-12);
  const auto lms = who_.Parameters("M", GrowthMeasure::Weight, 0);
  ASSERT_TRUE(lms);
  EXPECT_EQ(lms->m, 3.3464);
  EXPECT_NE(who_.Parameters("F", GrowthMeasure::Weight, 0)->m, lms->m);  // "F" (or anything) is a girl
  EXPECT_EQ(who_.Parameters("x", GrowthMeasure::Weight, 0)->m, who_.Parameters("F", GrowthMeasure::Weight, 0)->m);

  // Weight beyond +-3 counts in units of the SD2-SD3 gap on that side, not by the LMS curve.
  for (const char* sex : {"M", "F"})
    for (int day : {0, 400, 1826}) {
      const double sd3 = *who_.ValueAt(sex, GrowthMeasure::Weight, day, 3.0);
      const double sd2 = *who_.ValueAt(sex, GrowthMeasure::Weight, day, 2.0);
      const double sd3n = *who_.ValueAt(sex, GrowthMeasure::Weight, day, -3.0);
      const double sd2n = *who_.ValueAt(sex, GrowthMeasure::Weight, day, -2.0);
      // One and a half gaps above SD3 must read as 3 + 1.5 = 4.5; half a gap below SD3neg, in the
      // next line, as -3 - 0.5 = -3.5. ValueAt() must lead back to the same weights.
      const double heavy = sd3 + 1.5 * (sd3 - sd2);
      const double light = sd3n - 0.5 * (sd2n - sd3n);
      EXPECT_NEAR(*who_.ZScore(sex, GrowthMeasure::Weight, day, heavy), 4.5, 1e-9) << sex << day;
      EXPECT_NEAR(*who_.ZScore(sex, GrowthMeasure::Weight, day, light), -3.5, 1e-9) << sex << day;
      EXPECT_NEAR(*who_.ValueAt(sex, GrowthMeasure::Weight, day, 4.5), heavy, 1e-9);
      EXPECT_NEAR(*who_.ValueAt(sex, GrowthMeasure::Weight, day, -3.5), light, 1e-9);
      // The plain LMS z of the same weight is smaller: the rule does change the answer.
      const Lms p = *who_.Parameters(sex, GrowthMeasure::Weight, day);
      // The LMS formula solved for z, ((x / M)^L - 1) / (L S); it needs L and S other than zero.
      const double lmsZ = (std::pow(heavy / p.m, p.l) - 1.0) / (p.l * p.s);
      EXPECT_LT(lmsZ, 4.4);
    }

  // Lengths keep the plain LMS z beyond 3 (L is 1: a straight line in z).
  const Lms len = *who_.Parameters("F", GrowthMeasure::Length, 365);
  // With L = 1 the value is M (1 + S z), so four S above the median is a z of exactly 4, with no
  // change of rule at 3.
  EXPECT_NEAR(*who_.ZScore("F", GrowthMeasure::Length, 365, len.m * (1 + 4 * len.s)), 4.0, 1e-9);
  EXPECT_NEAR(*who_.ValueAt("F", GrowthMeasure::Length, 365, -4.0), len.m * (1 - 4 * len.s), 1e-9);
}

TEST_F(WhoTables, AnswersNothingOutsideItsAges) {
  EXPECT_FALSE(who_.ValueAt("M", GrowthMeasure::Length, -1, 0.0));
  EXPECT_FALSE(who_.ValueAt("M", GrowthMeasure::Length, 1827, 0.0));
  EXPECT_TRUE(who_.ValueAt("M", GrowthMeasure::Length, 1826, 0.0));
  // A weight of zero or less has no z-score, even at an age the tables cover.
  EXPECT_FALSE(who_.ZScore("M", GrowthMeasure::Weight, 30, 0.0));
  EXPECT_FALSE(who_.ZScore("M", GrowthMeasure::Weight, 30, -3.0));
  // The range is cut at the last day with data: 1820 to 1826 leaves 7 values of the 81 asked for.
  const auto p50 = who_.Curve("M", GrowthMeasure::Length, 0.0, 1820, 1900);
  ASSERT_EQ(p50.size(), 7u);
  EXPECT_EQ(p50.back(), *who_.ValueAt("M", GrowthMeasure::Length, 1826, 0.0));
}

TEST(GrowthStandard, AbsentDataIsANormalStateWithOneLogLine) {
  RecordingLog log;
  const Services s = Services::ForTests();
  // The asset folder does not exist, so neither table can be found there.
  const auto files = DiskFiles::ForFolders(s.files->DataFolder(), "/nonexistent-pebblory-assets");
  const GrowthStandard who = GrowthStandard::FromAssets(files, log);
  EXPECT_FALSE(who.Loaded());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("WHO reference data is not installed"));
  // Every question to an unloaded standard gets an empty answer, so callers need no separate check
  // before asking.
  EXPECT_FALSE(who.ValueAt("M", GrowthMeasure::Weight, 0, 0.0));
  EXPECT_FALSE(who.ZScore("M", GrowthMeasure::Weight, 0, 3.3));
  EXPECT_TRUE(who.Curve("M", GrowthMeasure::Weight, 0.0, 0, 10).empty());
}

TEST(GrowthStandard, TablesPutInTheDataFolderAreLoadedWhenTheAssetsLackThem) {
  std::string table = "sex\tage\tl\tm\ts\n";
  // Both sexes need every day from 0 to kLastDay: 2 * 1827 rows. A shorter table would count as
  // incomplete.
  for (int sex = 1; sex <= 2; ++sex)
    for (int day = 0; day <= GrowthStandard::kLastDay; ++day)
      table += std::to_string(sex) + "\t" + std::to_string(day) + "\t1\t50\t0.04\n";
  const Services s = Services::ForTests();
  const std::string data = s.files->DataFolder();
  std::filesystem::create_directories(Files::Join(data, "who"));
  // Each stream is a temporary that closes at the end of its statement, so both files are fully
  // written before they are read.
  for (const char* name : {"who/lenanthro.txt", "who/weianthro.txt"})
    std::ofstream(Files::Join(data, name), std::ios::binary) << table;
  RecordingLog log;
  // The third argument names the data folder as a further place to look, which is where the tables
  // have just been put.
  const auto files = DiskFiles::ForFolders(data, "/nonexistent-pebblory-assets", {data});
  const GrowthStandard who = GrowthStandard::FromAssets(files, log);
  EXPECT_TRUE(who.Loaded());
  EXPECT_TRUE(log.Lines().empty());
  std::filesystem::remove_all(data);
}

TEST(GrowthStandard, ADamagedOrIncompleteTableIsNotLoaded) {
  // A complete two-sex table in the file's own form, CRLF line ends, with one line changed.
  auto table = [](int brokenDay, const char* broken) {
    std::string t = "sex\tage\tl\tm\ts\tloh\r\n";
    for (int sex = 1; sex <= 2; ++sex)
      for (int day = 0; day <= 1826; ++day)
        t += sex == 1 && day == brokenDay ? std::string(broken)
                                          : std::to_string(sex) + "\t" + std::to_string(day) + "\t1\t50\t0.04\tL\r\n";
    return t;
  };
  RecordingLog log;
  // Day -1 matches no row, so this table is left whole.
  EXPECT_TRUE(GrowthStandard::FromTexts(table(-1, ""), table(-1, ""), log).Loaded());
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(GrowthStandard().DamagedFile(), "") << "absent tables are not damaged ones";
  const GrowthStandard fixture = GrowthStandard::FromTexts(table(-1, ""), table(-1, ""), log);
  // L = 1, M = 50 and S = 0.04 give 50 * (1 + 0.04 * 2) = 54.
  EXPECT_NEAR(*fixture.ValueAt("M", GrowthMeasure::Length, 10, 2.0), 54.0, 1e-9);

  // What replaces the boys' row for day 7, in turn: no row, too few fields, a median that is no
  // number, a median of zero, a negative S, a sex that is neither 1 nor 2, and day 6 a second
  // time. One bad row out of 3654 is enough to refuse the table.
  for (const char* broken : {"", "1\t7\t1\t50\r\n", "1\t7\t1\tabc\t0.04\r\n", "1\t7\t1\t0\t0.04\r\n",
                             "1\t7\t1\t50\t-0.04\r\n", "3\t7\t1\t50\t0.04\r\n", "1\t6\t1\t50\t0.04\r\n"}) {
    // Cleared for each case, so the count below shows one line per damaged table.
    log.Clear();
    // Only the second text, the weight table, is damaged; the standard must name that one and must
    // not load the good length table alone.
    const GrowthStandard damaged = GrowthStandard::FromTexts(table(-1, ""), table(7, broken), log);
    EXPECT_FALSE(damaged.Loaded()) << broken;
    EXPECT_EQ(damaged.DamagedFile(), "who/weianthro.txt") << "said to the parent, not 'not installed'";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("WHO reference data is damaged (who/weianthro.txt")) << log.Lines()[0];
  }
  EXPECT_EQ(GrowthStandard::FromTexts("", table(-1, ""), log).DamagedFile(), "who/lenanthro.txt");
}

TEST(GrowthStandard, PercentilesAndLabels) {
  EXPECT_DOUBLE_EQ(GrowthStandard::Percentile(0.0), 50.0);
  struct Case {
    double z, percentile;
  } cases[] = {{-1.881, 3.0}, {-1.036, 15.0}, {1.036, 85.0}, {1.881, 97.0}};
  // The z values are rounded to three decimals, so the percentiles only come near the round
  // numbers.
  for (const auto& c : cases) EXPECT_NEAR(GrowthStandard::Percentile(c.z), c.percentile, 0.02) << c.z;

  const Numbers en("en_US"), ro("ro_RO");
  // The percentile is the share of a normal distribution below z, in whole numbers: 0.31 gives
  // 62.2, so P62. The bytes \xC2\xB7 are the middle dot in UTF-8.
  EXPECT_EQ(GrowthStandard::Label(0.31, en), "P62 \xC2\xB7 z 0.31");
  EXPECT_EQ(GrowthStandard::Label(0.31, ro), "P62 \xC2\xB7 z 0,31");
  EXPECT_EQ(GrowthStandard::Label(-1.0, en), "P16 \xC2\xB7 z -1.00");
  // Rounded to two decimals this would be -0.00; the minus sign must not show.
  EXPECT_EQ(GrowthStandard::Label(-0.001, en), "P50 \xC2\xB7 z 0.00");
  // About 0.07 percent lies below -3.2 and 99.8 below 2.9. Rounded, they would read P0 and P100,
  // so the ends are given as <P1 and >P99.
  EXPECT_EQ(GrowthStandard::Label(-3.2, en), "<P1 \xC2\xB7 z -3.20");
  EXPECT_EQ(GrowthStandard::Label(2.9, en), ">P99 \xC2\xB7 z 2.90");
}
