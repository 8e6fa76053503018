// SPDX-License-Identifier: Apache-2.0
#include "data/MeasurementList.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/ChildProfile.h"
#include "data/DatabaseHandle.h"
#include "data/SqliteManager.h"

namespace {

void RequireAge(int age) {
  if (age < 0) throw std::invalid_argument("a measurement cannot be dated before the birth date");
}

}  // namespace

MeasurementList::MeasurementList(SqliteManager& sql, int32_t child, const MeasureKind& kind)
    : sql_(sql), child_(child), kind_(kind) {}

std::vector<Measurement> MeasurementList::Newest() const {
  std::vector<Measurement> out;
  if (!sql_.IsUsable()) return out;
  // Ordered as the (child, age, value) index runs backwards, so that the read stays in that
  // index; rows of one age (the app keeps one a day, older files may hold more) are put newest
  // first afterwards. The chart reads the same rows.
  const MeasurementCache::Rows rows = sql_.measurementReads.Read(*sql_.sqlDB, kind_.table, DbValue(child_));
  if (!rows) return out;
  out.reserve(rows->size());
  for (const StoredMeasurement& r : *rows)
    // A row without a whole age or a number cannot be listed or drawn.
    if (r.id.integer && r.age.integer && r.value.value)
      out.push_back({static_cast<int32_t>(*r.id.value), static_cast<int>(*r.age.value), *r.value.value});
  for (auto run = out.begin(); run != out.end();) {
    auto end = std::find_if(run, out.end(), [age = run->age](const Measurement& m) { return m.age != age; });
    if (end - run > 1) std::sort(run, end, [](const Measurement& a, const Measurement& b) { return a.id > b.id; });
    run = end;
  }
  return out;
}

std::optional<Measurement> MeasurementList::AtAge(int age) const {
  for (const Measurement& m : Newest())
    if (m.age == age) return m;
  return std::nullopt;
}

void MeasurementList::RequireOwnRow(int32_t id) const {
  auto t = sql_.SelectQuery(kind_.table, "_id", "_id = ? AND baby_id = ?", {id, child_});
  if (!t || t->Rows.empty())
    throw std::invalid_argument(std::string(kind_.table) + " row " + std::to_string(id) + " is not this child's");
}

bool MeasurementList::Add(int age, double value) {
  RequireAge(age);
  bool replaced = false;
  sql_.Transaction([&] {
    auto same = sql_.SelectQuery(kind_.table, "_id", "baby_id = ? AND age = ?", {child_, age});
    replaced = same && !same->Rows.empty();
    if (replaced)
      sql_.UpdateQuery(kind_.table, std::string(kind_.column) + " = ?", "baby_id = ? AND age = ?",
                       {value, child_, age});
    else
      sql_.InsertQuery(kind_.table, std::string("age,") + kind_.column + ",baby_id", {age, value, child_});
    SyncCurrent();
  });
  return replaced;
}

bool MeasurementList::Edit(int32_t id, int age, double value) {
  RequireAge(age);
  bool replaced = false;
  sql_.Transaction([&] {
    RequireOwnRow(id);
    auto others = sql_.SelectQuery(kind_.table, "_id", "baby_id = ? AND age = ? AND _id <> ?", {child_, age, id});
    replaced = others && !others->Rows.empty();
    if (replaced) sql_.DeleteQuery(kind_.table, "baby_id = ? AND age = ? AND _id <> ?", {child_, age, id});
    sql_.UpdateQuery(kind_.table, std::string("age = ?, ") + kind_.column + " = ?", "_id = ?", {age, value, id});
    SyncCurrent();
  });
  return replaced;
}

void MeasurementList::Delete(int32_t id) {
  sql_.Transaction([&] {
    RequireOwnRow(id);
    sql_.DeleteQuery(kind_.table, "_id = ?", {id});
    SyncCurrent();
  });
}

void MeasurementList::SyncCurrent() {
  std::optional<double> current;
  const auto rows = Newest();
  if (!rows.empty())
    current = rows.front().value;
  else
    current = ChildProfile(sql_, child_).SavedValue(kind_);
  // A child added before profile values were kept, with nothing left to go by, keeps its value.
  if (!current) return;
  sql_.UpdateQuery("baby_data", std::string(kind_.column) + " = ?", "_id = ?", {*current, child_});
}
