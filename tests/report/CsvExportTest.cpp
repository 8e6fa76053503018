// SPDX-License-Identifier: Apache-2.0
// The export read back by Python's csv module, as a spreadsheet would read it.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "data/DataTestSupport.h"
#include "engine/platform/RecordingLog.h"
#include "report/CsvExport.h"

using datatest::DbApp;
using datatest::TempDir;

namespace {

// The rows of a CSV file as Python's csv module reads them.
nlohmann::json ReadWithPython(const std::string& file) {
  // The path reaches Python as argv[1] inside single quotes, so it must hold no single quote
  // itself. newline='' leaves line endings to the csv module, so a line break inside a quoted
  // field comes back as it was written. The rows travel back as JSON, an array of arrays of
  // strings, which is why numbers are compared as text below.
  const std::string command =
      "python3 -c \"import csv, json, sys; "
      "print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))))\" '" +
      file + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return nullptr;
  std::string out;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  // pclose waits for Python and gives its status. On a failure, such as a file that does not
  // exist, the result is a null value instead of a parse of incomplete output, which would throw.
  if (::pclose(pipe) != 0) return nullptr;
  return nlohmann::json::parse(out);
}

}  // namespace

TEST(CsvExportTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(CsvExport::Field("Ana"), "Ana");
  EXPECT_EQ(CsvExport::Field("Ana, Mia"), "\"Ana, Mia\"");
  // Inner quotes are doubled and the whole is wrapped in two more: the 8 characters of say "hi"
  // become 12.
  EXPECT_EQ(CsvExport::Field("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvExport::Field("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(CsvExport::Field(""), "");
}

TEST(CsvExportTest, NamesAndTextsRoundTripThroughPythonCsv) {
  TempDir dir;
  DbApp app(dir.path);
  // One name with a comma and quotes, one with a line break, one with letters outside ASCII. Their
  // order matters: child 1 owns the measurements and child 2 the milestone, so the checks below
  // expect names[0] and names[1].
  const std::vector<std::string> names = {"Ana, \"Mia\"", "Ștefan\nLuca", "Ioana-Țuțu"};
  for (const std::string& n : names) app.AddChild(n, "01/15/2025");
  app.sql->InsertQuery("Height", "age,height,baby_id", {120, 64.25, 1});
  app.sql->InsertQuery("Weight", "age,weight,baby_id", {120, 6.5, 1});
  app.manager->AddAchievement("1", "2", "1", "03/01/2025");

  RecordingLog log;
  const GrowthStandard who = GrowthStandard::FromAssets(app.world->Files(), log);
  const auto children = ChildRecord::Load(app.Db(), who, "_ro");
  const std::string folder = dir / "export";
  ASSERT_EQ(CsvExport::Write(children, folder), "");

  const auto kids = ReadWithPython(folder + "/children.csv");
  ASSERT_TRUE(kids.is_array());
  // The heading row and three children. The line break in the second name must not start a row of
  // its own, which would make five.
  ASSERT_EQ(kids.size(), 4u);
  EXPECT_EQ(kids[0], nlohmann::json({"child_id", "name", "birth_date", "sex"}));
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(kids[i + 1][1], names[i]);
    EXPECT_EQ(kids[i + 1][2], "2025-01-15");
  }

  const auto rows = ReadWithPython(folder + "/measurements.csv");
  // A row for each measured value, not for each day: the height and the weight of day 120 stand
  // apart under the heading row.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2][4], "weight");
  EXPECT_EQ(rows[2][5], "6.5");
  for (const auto& r : rows)
    if (r[4] == "height") {
      EXPECT_EQ(r[3], "120");
      EXPECT_EQ(r[1], names[0]);
      // Birth date plus 120 days: 16 to the end of January, then 28, 31 and 30 make 105 on April
      // 30, and 15 more give May 15.
      EXPECT_EQ(r[2], "2025-05-15");
      EXPECT_EQ(r[5], "64.25");
      EXPECT_EQ(r[6], "cm");
      if (who.Loaded()) {
        EXPECT_FALSE(r[7].get<std::string>().empty());
        EXPECT_FALSE(r[8].get<std::string>().empty());
      }
    }

  const auto marks = ReadWithPython(folder + "/milestones.csv");
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[1][1], names[1]);
  EXPECT_EQ(marks[1][2], "2 luni");
  EXPECT_EQ(marks[1][3], "Se liniștește când îi vorbiți sau când îl țineți aproape.");
  EXPECT_EQ(marks[1][4], "2025-03-01");
}
