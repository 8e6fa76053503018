// SPDX-License-Identifier: Apache-2.0
#include "data/ChildProfile.h"

#include <stdexcept>

#include "data/SqliteManager.h"
#include "data/StoredDate.h"

namespace {

// Reads and writes one child's rows through the shared SqliteManager, keyed by the child's id. The
// two side tables hold at most one row per child, replaced by a delete and an insert inside a
// transaction. A profile edit compares the old and new birth dates as civil day numbers and moves
// the stored ages by the difference before it writes the new date. CreateTables has to run before
// the other methods use the side tables.
std::optional<int64_t> CivilDay(const DbValue& stored) {
  const auto* text = std::get_if<std::string>(&stored);
  if (!text) return std::nullopt;
  auto date = StoredDate::Parse(*text);
  if (!date) return std::nullopt;
  return LocalDateTime::DaysFromCivil(date->year, date->month, date->day);
}

}  // namespace

void ChildProfile::CreateTables(SqliteManager& sql) {
  sql.CreateTableIfNotExists(kGestationTable, kCreateGestation);
  sql.CreateTableIfNotExists(kSavedValuesTable, kCreateSavedValues);
}

ChildProfile::ChildProfile(SqliteManager& sql, int32_t child) : sql_(sql), child_(child) {}

int ChildProfile::GestationWeeks() const {
  auto t = sql_.SelectQuery(kGestationTable, "weeks", "baby_id = ?", {child_});
  // No row, or a value that is not an integer, falls through to the 40 week default.
  if (t && !t->Rows.empty())
    if (const auto* w = std::get_if<int32_t>(&t->Rows.front()->Get("weeks"))) return *w;
  return kTermWeeks;
}

void ChildProfile::SetGestationWeeks(int weeks) {
  if (weeks < kFewestWeeks || weeks > kMostWeeks)
    throw std::invalid_argument("weeks of pregnancy must lie between 22 and 42: " + std::to_string(weeks));
  sql_.Transaction([&] {
    // `baby_id` is the primary key, so inserting without this delete would fail the second time
    // weeks are set.
    sql_.DeleteQuery(kGestationTable, "baby_id = ?", {child_});
    sql_.InsertQuery(kGestationTable, "baby_id,weeks", {child_, weeks});
  });
}

void ChildProfile::SaveValues(double height, double weight) {
  sql_.Transaction([&] {
    sql_.DeleteQuery(kSavedValuesTable, "baby_id = ?", {child_});
    sql_.InsertQuery(kSavedValuesTable, "baby_id,height,weight", {child_, height, weight});
  });
}

std::optional<double> ChildProfile::SavedValue(const MeasureKind& kind) const {
  auto t = sql_.SelectQuery(kSavedValuesTable, kind.column, "baby_id = ?", {child_});
  if (!t || t->Rows.empty()) return std::nullopt;
  // A NULL in the column is not a double and so counts as not saved.
  if (const auto* d = std::get_if<double>(&t->Rows.front()->Get(kind.column))) return *d;
  return std::nullopt;
}

ChildProfile::EditResult ChildProfile::Edit(const std::string& name, const std::string& birthDate,
                                            const std::string& sex) {
  const auto stored = StoredDate::Normalize(birthDate);
  if (!stored) throw std::invalid_argument("the birth date is not a month/day/year date");
  EditResult result = EditResult::Saved;
  sql_.Transaction([&] {
    auto rows = sql_.SelectQuery("baby_data", "birth_date", "_id = ?", {child_});
    // Returning from the body only ends the lambda; nothing has been written by then, and `result`
    // carries the outcome out.
    if (!rows || rows->Rows.empty()) {
      result = EditResult::NoSuchChild;
      return;
    }
    // Empty when the stored date cannot be read; the shift is then 0 and the ages stay as they
    // are.
    const auto before = CivilDay(rows->Rows.front()->Get("birth_date"));
    const auto after = CivilDay(DbValue(*stored));
    // A later birth date makes every age smaller by the difference.
    const int shift = before ? static_cast<int>(*after - *before) : 0;
    if (shift != 0) {
      // Both tables are checked before either is changed. Moving the birth date 10 days later
      // turns age 30 into 20 and age 10 into 0, but age 5 would become -5 and refuses the edit.
      for (const MeasureKind* kind : {&MeasureKind::kHeight, &MeasureKind::kWeight}) {
        auto youngest = sql_.SelectQuery(kind->table, "_id", "baby_id = ? AND age - ? < 0", {child_, shift});
        if (youngest && !youngest->Rows.empty()) {
          result = EditResult::MeasurementBeforeBirth;
          return;
        }
      }
      for (const MeasureKind* kind : {&MeasureKind::kHeight, &MeasureKind::kWeight})
        sql_.UpdateQuery(kind->table, "age = age - ?", "baby_id = ?", {shift, child_});
    }
    sql_.UpdateQuery("baby_data", "baby_name = ?, birth_date = ?, sex = ?", "_id = ?", {name, *stored, sex, child_});
  });
  return result;
}

void ChildProfile::RemoveRows() {
  sql_.Transaction([&] {
    sql_.DeleteQuery(kGestationTable, "baby_id = ?", {child_});
    sql_.DeleteQuery(kSavedValuesTable, "baby_id = ?", {child_});
  });
}
