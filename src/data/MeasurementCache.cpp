// SPDX-License-Identifier: Apache-2.0
#include "data/MeasurementCache.h"

#include <algorithm>

#include "data/MeasurementSamples.h"

MeasurementCache::Rows MeasurementCache::Read(DatabaseHandle& db, std::string_view table, const DbValue& childId) {
  const std::string_view column = MeasurementSamples::ValueColumn(table);
  if (column.empty() || !db.IsUsable()) return nullptr;
  const uint64_t stamp = db.ChangeStamp();
  for (Entry& e : entries_)
    if (e.serial == db.Serial() && e.stamp == stamp && e.table == table && e.child == childId) {
      e.used = ++clock_;
      return e.rows;
    }
  // Table and column are one of the two pairs the samples know, never outside text.
  const std::string statement = "SELECT _id, age, " + std::string(column) + " FROM " + std::string(table) +
                                " WHERE baby_id = ? ORDER BY age DESC, " + std::string(column) + " DESC, _id DESC";
  auto rows = std::make_shared<std::vector<StoredMeasurement>>();
  db.QueryNumbers(statement, {childId}, 3, [&](const DatabaseHandle::NumberRow& cells) {
    rows->push_back({cells[0], cells[1], cells[2]});
  });
  if (db.InTransaction()) return rows;
  std::erase_if(entries_, [&](const Entry& e) { return e.serial != db.Serial() || e.stamp != stamp; });
  if (entries_.size() >= kKept)
    entries_.erase(std::min_element(entries_.begin(), entries_.end(),
                                    [](const Entry& a, const Entry& b) { return a.used < b.used; }));
  entries_.push_back({db.Serial(), stamp, ++clock_, std::string(table), childId, rows});
  return rows;
}
