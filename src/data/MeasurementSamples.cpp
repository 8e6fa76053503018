// SPDX-License-Identifier: Apache-2.0
#include "data/MeasurementSamples.h"

#include <string>

#include "data/DatabaseHandle.h"
#include "data/SqliteManager.h"

// Gives a child's measurements as age and value pairs, either the whole history through the shared
// row cache or a few newest rows by a direct query. Table and column names go into the SQL as
// text, so this lookup is also the gate: both reads stop when it returns an empty name.
std::string_view MeasurementSamples::ValueColumn(std::string_view table) {
  if (table == "Height") return "height";
  if (table == "Weight") return "weight";
  return "";
}

// Unusable cells are kept as empty optionals, so callers must check both fields of a row.
std::vector<MeasurementRow> MeasurementSamples::Read(SqliteManager& sql, std::string_view table,
                                                     const DbValue& childId) {
  std::vector<MeasurementRow> rows;
  if (ValueColumn(table).empty() || !sql.IsUsable()) return rows;
  // The list's read, oldest first: the index order, the same as the backward read reversed.
  const MeasurementCache::Rows stored = sql.measurementReads.Read(*sql.sqlDB, table, childId);
  if (!stored) return rows;
  rows.reserve(stored->size());
  // The cached rows run from the greatest age down: ages 30, 20, 10 come out as 10, 20, 30.
  for (auto it = stored->rbegin(); it != stored->rend(); ++it) rows.push_back({it->age.value, it->value.value});
  return rows;
}

// Bypasses the cache, so each call runs a statement.
std::vector<MeasurementRow> MeasurementSamples::ReadNewest(SqliteManager& sql, std::string_view table,
                                                           const DbValue& childId, int limit) {
  std::vector<MeasurementRow> rows;
  const std::string_view column = ValueColumn(table);
  // SQLite takes a negative LIMIT as no limit at all, so such a value must not reach the
  // statement.
  if (column.empty() || !sql.IsUsable() || limit <= 0) return rows;
  const std::string statement = "SELECT age, " + std::string(column) + " FROM " + std::string(table) +
                                " WHERE baby_id = ? ORDER BY age DESC, " + std::string(column) + " DESC LIMIT ?";
  sql.sqlDB->QueryNumbers(statement, {childId, DbValue(limit)}, 2, [&](const DatabaseHandle::NumberRow& cells) {
    rows.push_back({cells[0].value, cells[1].value});
  });
  return rows;
}

// Both tables must exist first, which is why SetUp calls this after creating them.
void MeasurementSamples::CreateIndexes(SqliteManager& sql) {
  if (!sql.IsUsable()) return;
  sql.sqlDB->Execute("CREATE INDEX IF NOT EXISTS `Height_baby_age_height` ON `Height` (`baby_id`, `age`, `height`)");
  sql.sqlDB->Execute("CREATE INDEX IF NOT EXISTS `Weight_baby_age_weight` ON `Weight` (`baby_id`, `age`, `weight`)");
}
