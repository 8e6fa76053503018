// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Opens the shipped catalogue database read-only and checks its schema and contents with plain
// SQL. Each test opens its own connection through this struct and reads whole results as text, so
// numbers are compared as strings such as "12". The tests go from table columns to month groups,
// categories and milestones, and end with the spelling of the Romanian texts.
struct Db {
  sqlite3* db = nullptr;
  Db() {
    const std::string path = std::string(PEBBLORY_TEST_ASSET_DIR) + "/default.db";
    // Read-only mode also means that a missing file is an error instead of being created empty.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
  }
  // Closing succeeds only when no statement is left open, which is why Rows finalizes its own. A
  // null handle is accepted.
  ~Db() { sqlite3_close(db); }
  // Every row as text (NULL as "<null>"), with the storage class of each value.
  std::vector<std::vector<std::pair<int, std::string>>> Rows(const std::string& sql) {
    std::vector<std::vector<std::pair<int, std::string>>> rows;
    sqlite3_stmt* s = nullptr;
    // A failed prepare is reported but does not stop the test: s stays null, the loop is skipped
    // and the result is empty.
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    while (s && sqlite3_step(s) == SQLITE_ROW) {
      std::vector<std::pair<int, std::string>> row;
      for (int i = 0; i < sqlite3_column_count(s); ++i) {
        const auto* t = sqlite3_column_text(s, i);
        row.emplace_back(sqlite3_column_type(s, i), t ? reinterpret_cast<const char*>(t) : "<null>");
      }
      rows.push_back(row);
    }
    sqlite3_finalize(s);
    return rows;
  }
  std::vector<std::string> Columns(const std::string& table) {
    std::vector<std::string> names;
    // In table_info rows, index 1 is the column name and index 2 its declared type. An unknown
    // table gives no rows, so the list is empty rather than an error.
    for (auto& r : Rows("PRAGMA table_info(" + table + ")")) names.push_back(r[1].second);
    return names;
  }
};

// A plain byte search is enough, because in valid UTF-8 a two-byte character cannot match across
// the boundary of two others.
bool HasCedilla(const std::string& s) {
  // U+015E, U+015F (S/s cedilla), U+0162, U+0163 (T/t cedilla) in UTF-8.
  for (const char* c : {"\xC5\x9E", "\xC5\x9F", "\xC5\xA2", "\xC5\xA3"})
    if (s.find(c) != std::string::npos) return true;
  return false;
}

TEST(Catalogue, HasTheChildTablesEmptyWithTheSpecColumns) {
  Db db;
  using V = std::vector<std::string>;
  // Comparing whole lists also catches an added column or a changed order.
  EXPECT_EQ(db.Columns("baby_data"), (V{"_id", "baby_name", "birth_date", "sex", "height", "weight", "photo_path"}));
  EXPECT_EQ(db.Columns("baby_milestones"), (V{"dev_milestone", "baby", "achieved", "date_achieved"}));
  EXPECT_EQ(db.Columns("dev_milestones"), (V{"_id", "timeline_id", "category_id", "milestone", "milestone_ro"}));
  EXPECT_EQ(db.Columns("dev_categories"), (V{"_id", "category_name", "category_name_ro"}));
  EXPECT_EQ(db.Columns("timeline"), (V{"_id", "milestone", "milestone_ro"}));
  EXPECT_EQ(db.Rows("SELECT count(*) FROM baby_data")[0][0].second, "0");
  EXPECT_EQ(db.Rows("SELECT count(*) FROM baby_milestones")[0][0].second, "0");
  // REAL affinity for the measurements of a child.
  for (auto& r : db.Rows("PRAGMA table_info(baby_data)"))
    if (r[1].second == "height" || r[1].second == "weight") {
      // This loop would pass silently if the two columns were absent; the column list checked
      // above rules that out.
      EXPECT_EQ(r[2].second, "REAL");
    }
}

TEST(Catalogue, TimelineIsTheTwelveMonthGroupsInScreenOrder) {
  Db db;
  const std::vector<std::string> months = {"2", "4", "6", "9", "12", "15", "18", "24", "30", "36", "48", "60"};
  // There is no ORDER BY, so the test pins the order in which the table itself returns its rows.
  auto rows = db.Rows("SELECT * FROM timeline");
  // Stops here on a mismatch, since the loop indexes both lists by the same position.
  ASSERT_EQ(rows.size(), months.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0].first, SQLITE_INTEGER);
    EXPECT_EQ(rows[i][0].second, months[i]);
    for (int c : {1, 2}) {
      EXPECT_EQ(rows[i][c].first, SQLITE_TEXT);
      EXPECT_FALSE(rows[i][c].second.empty());
      EXPECT_FALSE(HasCedilla(rows[i][c].second));
    }
  }
  EXPECT_EQ(rows[0][1].second, "2 months");
  EXPECT_EQ(rows[0][2].second, "2 luni");
  // Row 7 is month 24, which is worded in years rather than months.
  EXPECT_EQ(rows[7][1].second, "2 years");
  EXPECT_EQ(rows[7][2].second, "2 ani");
}

TEST(Catalogue, CategoriesRunFromOneWithoutGaps) {
  Db db;
  auto rows = db.Rows("SELECT * FROM dev_categories");
  ASSERT_EQ(rows.size(), 4u);
  const char* names[] = {"Social and emotional", "Language and communication", "Thinking and learning",
                         "Movement and physical"};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0].first, SQLITE_INTEGER);
    // Ids start at 1 while rows are counted from 0, so row 0 must hold "1" and row 3 "4".
    EXPECT_EQ(rows[i][0].second, std::to_string(i + 1));
    EXPECT_EQ(rows[i][1].second, names[i]);
    EXPECT_EQ(rows[i][2].first, SQLITE_TEXT);
    EXPECT_FALSE(rows[i][2].second.empty());
    EXPECT_FALSE(HasCedilla(rows[i][2].second));
  }
}

TEST(Catalogue, EveryMonthHasSixMilestonesAndEveryCategoryInBothLanguages) {
  Db db;
  std::set<std::string> months;
  // The ids are kept as text so that they can be matched directly with the timeline_id values read
  // below.
  for (auto& r : db.Rows("SELECT _id FROM timeline")) months.insert(r[0].second);
  std::map<std::string, int> perMonth;
  std::map<std::string, std::set<std::string>> categories;
  std::set<std::string> ids;
  for (auto& r : db.Rows("SELECT _id, timeline_id, category_id, milestone, milestone_ro FROM dev_milestones")) {
    for (int c : {0, 1, 2}) EXPECT_EQ(r[c].first, SQLITE_INTEGER) << "row " << r[0].second;
    for (int c : {3, 4}) {
      EXPECT_EQ(r[c].first, SQLITE_TEXT) << "row " << r[0].second;
      EXPECT_FALSE(r[c].second.empty()) << "row " << r[0].second;
      EXPECT_FALSE(HasCedilla(r[c].second)) << "row " << r[0].second << ": " << r[c].second;
    }
    // Identical texts in both languages are taken as a sign that the Romanian one was never
    // written.
    EXPECT_NE(r[3].second, r[4].second) << "row " << r[0].second << " is not translated";
    // insert reports false for an id already in the set, so this fails on duplicates.
    EXPECT_TRUE(ids.insert(r[0].second).second);
    EXPECT_TRUE(months.count(r[1].second)) << "row " << r[0].second << " has no month group";
    const int category = std::stoi(r[2].second);
    EXPECT_TRUE(category >= 1 && category <= 4) << "row " << r[0].second;
    ++perMonth[r[1].second];
    categories[r[1].second].insert(r[2].second);
  }
  // Goes through the months of the timeline, not those found among the milestones. A month without
  // any milestone then gets a count of 0 from the map and fails, where it would otherwise go
  // unnoticed.
  for (const auto& m : months) {
    EXPECT_GE(perMonth[m], 6) << "month " << m;
    // With every id checked to be from 1 to 4, four different ones mean that no category is
    // missing.
    EXPECT_EQ(categories[m].size(), 4u) << "month " << m;
  }
}

TEST(Catalogue, RomanianTextsUseCommaBelowLetters) {
  Db db;
  std::string all;
  for (auto& r : db.Rows("SELECT milestone_ro FROM dev_milestones UNION ALL SELECT category_name_ro FROM "
                         "dev_categories UNION ALL SELECT milestone_ro FROM timeline"))
    all += r[0].second;
  // Finding both comma-below letters shows that the texts do carry diacritics; the cedilla check
  // alone would also pass on texts stripped of them.
  EXPECT_NE(all.find("\xC8\x99"), std::string::npos);  // U+0219 s comma below
  EXPECT_NE(all.find("\xC8\x9B"), std::string::npos);  // U+021B t comma below
  EXPECT_FALSE(HasCedilla(all));
}

}  // namespace
