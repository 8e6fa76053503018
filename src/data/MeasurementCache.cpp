// SPDX-License-Identifier: Apache-2.0
#include "data/MeasurementCache.h"

#include <algorithm>

#include "data/MeasurementSamples.h"

// Table and column are one of the two pairs the samples know, never outside text.
std::string MeasurementCache::Statement(std::string_view table, std::string_view column) {
  // SQLite cannot bind table or column names, so these are joined into the text and only the
  // child's id is a parameter. Read relies on the column order: id, age, value.
  return "SELECT _id, age, " + std::string(column) + " FROM " + std::string(table) +
         " WHERE baby_id = ? ORDER BY age DESC, " + std::string(column) + " DESC, _id DESC";
}

MeasurementCache::Rows MeasurementCache::Kept(DatabaseHandle& db, std::string_view table, const DbValue& childId,
                                              uint64_t stamp) {
  // The child is compared as a variant, so integer 4 and text "4" are different keys.
  for (Entry& e : entries_)
    if (e.serial == db.Serial() && e.stamp == stamp && e.table == table && e.child == childId) {
      e.used = ++clock_;
      return e.rows;
    }
  return nullptr;
}

void MeasurementCache::Keep(DatabaseHandle& db, std::string_view table, const DbValue& childId, const Rows& rows,
                            uint64_t stamp) {
  if (db.InTransaction()) return;
  // After any change to the file, the first new read clears out all older entries. What remains is
  // current, and when two are held the least recently used makes room.
  std::erase_if(entries_, [&](const Entry& e) { return e.serial != db.Serial() || e.stamp != stamp; });
  if (entries_.size() >= kKept)
    entries_.erase(std::min_element(entries_.begin(), entries_.end(),
                                    [](const Entry& a, const Entry& b) { return a.used < b.used; }));
  entries_.push_back({db.Serial(), stamp, ++clock_, std::string(table), childId, rows});
}

bool MeasurementCache::Holds(DatabaseHandle& db, std::string_view table, const DbValue& childId) {
  return db.IsUsable() && Kept(db, table, childId, db.ChangeStamp()) != nullptr;
}

MeasurementCache::Rows MeasurementCache::Read(DatabaseHandle& db, std::string_view table, const DbValue& childId) {
  const std::string_view column = MeasurementSamples::ValueColumn(table);
  if (column.empty() || !db.IsUsable()) return nullptr;
  // Taken before the query: if another connection commits during the read, the entry carries the
  // older stamp and is not reused.
  const uint64_t stamp = db.ChangeStamp();
  if (Rows kept = Kept(db, table, childId, stamp)) return kept;
  auto rows = std::make_shared<std::vector<StoredMeasurement>>();
  db.QueryNumbers(Statement(table, column), {childId}, 3, [&](const DatabaseHandle::NumberRow& cells) {
    rows->push_back({cells[0], cells[1], cells[2]});
  });
  Keep(db, table, childId, rows, stamp);
  return rows;
}

bool MeasurementCache::KeepRead(DatabaseHandle& db, std::string_view table, const DbValue& childId, const Rows& rows,
                                uint64_t serial, uint64_t stamp) {
  // A reopened file has a new serial, so rows read for the earlier handle are refused even if the
  // stamps happen to match.
  if (!rows || MeasurementSamples::ValueColumn(table).empty() || !db.IsUsable() || db.Serial() != serial ||
      db.InTransaction() || db.ChangeStamp() != stamp)
    return false;
  // An entry already held for the same stamp stays, and the result is still true.
  if (!Kept(db, table, childId, stamp)) Keep(db, table, childId, rows, stamp);
  return true;
}
