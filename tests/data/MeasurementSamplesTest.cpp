// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/MeasurementSamples.h"

namespace {

using datatest::DbApp;
using datatest::TempDir;

TEST(MeasurementSamples, ReadsOneChildsRowsByAgeThroughTheCoveringIndex) {
  TempDir dir;
  DbApp app(dir.path);
  const int ana = app.AddChild("Ana"), dan = app.AddChild("Dan");
  // Stored out of order, with another child's rows between and cells that are no numbers.
  app.Db().Execute(
      "INSERT INTO Height (age, height, baby_id) VALUES (200, 66.0, ?), (10, 51.5, ?), (100, 60.0, ?), "
      "(150, 'tall', ?), (NULL, 70.0, ?), (120.5, 62.0, ?)",
      {ana, ana, dan, ana, ana, ana});
  app.Db().Execute("INSERT INTO Weight (age, weight, baby_id) VALUES (10, 3.6, ?)", {ana});

  const std::vector<MeasurementRow> rows = MeasurementSamples::Read(*app.sql, "Height", ana);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_FALSE(rows[0].age);  // null sorts first
  EXPECT_EQ(rows[0].value, 70.0);
  EXPECT_EQ(rows[1].age, 10.0);
  EXPECT_EQ(rows[1].value, 51.5);
  EXPECT_EQ(rows[2].age, 120.5);  // a real age stays a real
  EXPECT_EQ(rows[3].age, 150.0);
  EXPECT_FALSE(rows[3].value);  // text is no value
  EXPECT_EQ(rows[4].age, 200.0);
  EXPECT_EQ(MeasurementSamples::Read(*app.sql, "Weight", ana).size(), 1u);
  EXPECT_TRUE(MeasurementSamples::Read(*app.sql, "baby_data", ana).empty());  // not a measurement table

  EXPECT_EQ(app.Count("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                      "('Height_baby_age_height', 'Weight_baby_age_weight')"),
            2);
  auto plan = app.Db().Query("EXPLAIN QUERY PLAN SELECT age, height FROM Height WHERE baby_id = ? ORDER BY age", {ana});
  ASSERT_TRUE(plan && !plan->Rows.empty());
  EXPECT_NE(plan->Rows.back()->GetString("detail").find("COVERING INDEX Height_baby_age_height"), std::string::npos);
}

}  // namespace
