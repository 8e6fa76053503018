// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <stdexcept>

#include "DataTestSupport.h"
#include "data/ChildProfile.h"
#include "data/DatabaseError.h"
#include "data/MeasurementList.h"

using datatest::DbApp;
using datatest::TempDir;

namespace {

// Checks a child's measurement list against a real database: rows added, edited and deleted, the
// current value that baby_data keeps beside them, and the profile, whose birth date shifts the
// ages. Each test starts with one child born on 01/01/2026, changes it through the list or the
// profile, and reads the rows back with Listed() and the stored value with Current(), so that both
// sides of a change are seen. Ages are days since birth, so age 10 is 01/11/2026.
struct MeasurementListTest : ::testing::Test {
  TempDir data;
  DbApp app{data.path};
  // A reference reached through app, so app has to be declared before it.
  DatabaseManager& m = *app.manager;
  int child = app.AddChild("Ana", "01/01/2026");

  // A negative id stands for the fixture's own child; tests with a second child pass its id.
  MeasurementList Heights(int id = -1) { return m.Measurements(id < 0 ? child : id, MeasureKind::kHeight); }
  double Current(const char* column = "height") {
    // Reads the table directly and not through the manager, so it shows what is really stored.
    // at(0) throws if the child has no row.
    return app.Db().Query("SELECT * FROM baby_data WHERE _id = ?", {child})->Rows.at(0)->GetDouble(column);
  }
  // The list as (age, value) pairs, newest first.
  std::vector<std::pair<int, double>> Listed(int id = -1) {
    std::vector<std::pair<int, double>> out;
    for (const Measurement& r : Heights(id).Newest()) out.emplace_back(r.age, r.value);
    return out;
  }
  using Rows = std::vector<std::pair<int, double>>;
};

TEST_F(MeasurementListTest, TheNewestMeasurementIsTheCurrentValueAfterEveryChange) {
  MeasurementList list = Heights();
  // False means that no row of the same day was replaced.
  EXPECT_FALSE(list.Add(60, 57.0));
  EXPECT_FALSE(list.Add(120, 63.5));
  EXPECT_EQ(Current(), 63.5);
  // An older date goes into the list but leaves the current value.
  EXPECT_FALSE(list.Add(30, 53.0));
  EXPECT_EQ(Listed(), (Rows{{120, 63.5}, {60, 57.0}, {30, 53.0}}));
  EXPECT_EQ(Current(), 63.5);

  // A snapshot taken before the edits: rows[0] is age 120, rows[1] is 60 and rows[2] is 30. The
  // ids stay valid when an edit changes the order.
  const auto rows = list.Newest();
  list.Edit(rows[1].id, 60, 57.4);  // a value
  EXPECT_EQ(Current(), 63.5);
  list.Edit(rows[0].id, 120, 64.0);  // the newest one's value
  EXPECT_EQ(Current(), 64.0);
  list.Edit(rows[2].id, 150, 53.0);  // a date that makes it the newest
  EXPECT_EQ(Listed(), (Rows{{150, 53.0}, {120, 64.0}, {60, 57.4}}));
  EXPECT_EQ(Current(), 53.0);

  // rows[2] is the row that moved to day 150. Without it day 120 with 64.0 is on top, and after
  // the next deletion day 60 with 57.4.
  list.Delete(rows[2].id);  // the newest: the one before is current again
  EXPECT_EQ(Current(), 64.0);
  list.Delete(rows[0].id);
  EXPECT_EQ(Current(), 57.4);
  // The weight was never touched.
  EXPECT_EQ(Current("weight"), 3.5);
}

TEST_F(MeasurementListTest, OneRowPerDayAnEntryOrADateOnAnotherRowsDayReplacesIt) {
  MeasurementList list = Heights();
  list.Add(90, 60.0);
  EXPECT_TRUE(list.AtAge(90));
  EXPECT_FALSE(list.AtAge(91));
  EXPECT_TRUE(list.Add(90, 61.0));
  EXPECT_EQ(Listed(), (Rows{{90, 61.0}}));

  list.Add(100, 62.0);
  const int32_t moved = list.AtAge(100)->id;
  // The row from day 100 takes over day 90: the row already there goes, and the moved one keeps
  // its id.
  EXPECT_TRUE(list.Edit(moved, 90, 62.0));
  EXPECT_EQ(Listed(), (Rows{{90, 62.0}}));
  EXPECT_EQ(list.Newest().at(0).id, moved);
  // Its own day is no replacement.
  EXPECT_FALSE(list.Edit(moved, 90, 62.5));
}

TEST_F(MeasurementListTest, DeletingTheLastMeasurementLeavesTheProfilesValue) {
  // Fixes the age of the first entry: 5 January less a birth on 1 January is 4 days.
  app.Clock().Set(LocalDateTime{2026, 1, 5, 12});
  m.AddFirstHeightWeight("01/01/2026", "50", "3.5", child);  // at 4 days
  MeasurementList list = Heights();
  list.Add(10, 52.0);
  EXPECT_EQ(Current(), 52.0);
  // Deletes day 10 and then day 4. No row is left to supply a current value, so it must be the
  // first height of 50 again.
  for (const Measurement& r : list.Newest()) list.Delete(r.id);
  EXPECT_TRUE(list.Newest().empty());
  EXPECT_EQ(Current(), 50.0);
}

TEST_F(MeasurementListTest, OnlyTheChildsOwnRowsCanBeChanged) {
  const int twin = app.AddChild("Ion", "01/01/2026");
  Heights(twin).Add(30, 55.0);
  const int32_t twinsRow = Heights(twin).Newest().at(0).id;
  // Age and value would be acceptable for the twin, so the refusal can only come from the row
  // belonging to another child.
  EXPECT_THROW(Heights().Edit(twinsRow, 30, 99.0), std::invalid_argument);
  EXPECT_THROW(Heights().Delete(twinsRow), std::invalid_argument);
  EXPECT_THROW(Heights().Add(-1, 50.0), std::invalid_argument);
  EXPECT_EQ(Listed(twin), (Rows{{30, 55.0}}));
  EXPECT_TRUE(Listed().empty());
}

TEST_F(MeasurementListTest, RowsOfOneDayInAnOlderFileComeNewestStoredFirst) {
  // Written before one value a day was kept: the later row of a day lists first, whatever its value.
  for (const auto& [age, value] : Rows{{20, 54.0}, {20, 58.0}, {20, 53.0}, {10, 52.0}})
    app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (?, ?, ?)", {age, value, child});
  EXPECT_EQ(Listed(), (Rows{{20, 53.0}, {20, 58.0}, {20, 54.0}, {10, 52.0}}));
}

TEST_F(MeasurementListTest, AFailedChangeLeavesTheListAndTheCurrentValueAsTheyWere) {
  MeasurementList list = Heights();
  list.Add(10, 52.0);
  list.Add(20, 54.0);
  const auto before = Listed();
  // Storing the current value fails, after the row itself was written.
  app.Db().Execute("CREATE TRIGGER stop BEFORE UPDATE ON baby_data BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
  const int32_t newest = list.Newest().at(0).id;
  // Each of these four changes alters which row is newest or its value, so each must update
  // baby_data and runs into the trigger: day 30 would be newest, day 20 gets 99.0, moves to day 5,
  // or goes. As each is undone, newest still names the day 20 row for the next call.
  EXPECT_THROW(list.Add(30, 56.0), DatabaseError);
  EXPECT_THROW(list.Add(20, 99.0), DatabaseError);
  EXPECT_THROW(list.Edit(newest, 5, 50.0), DatabaseError);
  EXPECT_THROW(list.Delete(newest), DatabaseError);
  EXPECT_EQ(Listed(), before);
  EXPECT_EQ(Current(), 54.0);
  app.Db().Execute("DROP TRIGGER stop");
  // The same change that failed above now works, so the failures did not leave the list or the
  // connection stuck.
  list.Add(30, 56.0);
  EXPECT_EQ(Current(), 56.0);
}

TEST_F(MeasurementListTest, ANewBirthDateKeepsEveryMeasurementsCalendarDate) {
  Heights().Add(10, 52.0);  // 01/11/2026
  Heights().Add(40, 56.0);  // 02/10/2026
  m.Measurements(child, MeasureKind::kWeight).Add(12, 3.9);
  ChildProfile profile = m.Profile(child);

  // The birth moves 4 days later, so each age drops by 4: heights 40 to 36 and 10 to 6, the weight
  // 12 to 8.
  EXPECT_EQ(profile.Edit("Ana Maria", "01/05/2026", "F"), ChildProfile::EditResult::Saved);
  EXPECT_EQ(Listed(), (Rows{{36, 56.0}, {6, 52.0}}));
  EXPECT_EQ(m.Measurements(child, MeasureKind::kWeight).Newest().at(0).age, 8);
  auto row = app.Db().Query("SELECT * FROM baby_data WHERE _id = ?", {child})->Rows.at(0);
  EXPECT_EQ(row->GetString("baby_name"), "Ana Maria");
  EXPECT_EQ(row->GetString("birth_date"), "01/05/2026");

  // A birth after the first measurement is refused, and changes nothing at all.
  EXPECT_EQ(profile.Edit("Ana", "01/12/2026", "M"), ChildProfile::EditResult::MeasurementBeforeBirth);
  // The first height is of 01/11, which would be age -1 for a birth on 01/12. The refused edit
  // also carried another name and sex, and those must not be stored either.
  EXPECT_EQ(Listed(), (Rows{{36, 56.0}, {6, 52.0}}));
  row = app.Db().Query("SELECT * FROM baby_data WHERE _id = ?", {child})->Rows.at(0);
  EXPECT_EQ(row->GetString("baby_name"), "Ana Maria");
  EXPECT_EQ(row->GetString("sex"), "F");

  // An earlier one makes every age greater; the day of the first measurement is still a birth date.
  EXPECT_EQ(profile.Edit("Ana", "12/25/2025", "M"), ChildProfile::EditResult::Saved);
  // 12/25 is 11 days before 01/05, so 36 becomes 47 and 6 becomes 17. The next edit moves the
  // birth 17 days later, giving 30 and 0; age 0 is still allowed.
  EXPECT_EQ(Listed(), (Rows{{47, 56.0}, {17, 52.0}}));
  EXPECT_EQ(profile.Edit("Ana", "01/11/2026", "M"), ChildProfile::EditResult::Saved);
  EXPECT_EQ(Listed(), (Rows{{30, 56.0}, {0, 52.0}}));
  EXPECT_EQ(m.Profile(999).Edit("X", "01/01/2026", "M"), ChildProfile::EditResult::NoSuchChild);
}

TEST_F(MeasurementListTest, TheBirthDateShiftIsAllOrNothing) {
  Heights().Add(10, 52.0);
  m.Measurements(child, MeasureKind::kWeight).Add(10, 3.9);
  app.Db().Execute("CREATE TRIGGER stop BEFORE UPDATE ON Weight BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
  // Only the weights are blocked, so a shift done in separate steps could leave the height at age
  // 8 or the new birth date stored. Both must be as before.
  EXPECT_THROW(m.Profile(child).Edit("Ana", "01/03/2026", "F"), DatabaseError);
  EXPECT_EQ(Listed(), (Rows{{10, 52.0}}));
  EXPECT_EQ(app.Db().Query("SELECT birth_date FROM baby_data")->Rows.at(0)->GetString("birth_date"), "01/01/2026");
}

TEST_F(MeasurementListTest, GestationIsKeptPerChildAndGoesWithTheChild) {
  ChildProfile profile = m.Profile(child);
  // The answer for a child whose weeks this test has not set yet.
  EXPECT_EQ(profile.GestationWeeks(), 40);
  profile.SetGestationWeeks(30);
  profile.SetGestationWeeks(31);
  EXPECT_EQ(profile.GestationWeeks(), 31);
  EXPECT_THROW(profile.SetGestationWeeks(21), std::invalid_argument);
  EXPECT_THROW(profile.SetGestationWeeks(43), std::invalid_argument);
  const int other = app.AddChild("Ion");
  m.Profile(other).SetGestationWeeks(36);
  m.AddFirstHeightWeight("01/01/2026", "50", "3.5", child);

  // The counts ask for the removed child's id, while Ion's 36 weeks must survive: the removal is
  // bound to one child.
  m.RemoveBaby(std::to_string(child));
  EXPECT_EQ(app.Count("SELECT count(*) FROM baby_gestation WHERE baby_id = ?", {child}), 0);
  EXPECT_EQ(app.Count("SELECT count(*) FROM baby_profile_values WHERE baby_id = ?", {child}), 0);
  EXPECT_EQ(m.Profile(other).GestationWeeks(), 36);
}

}  // namespace
