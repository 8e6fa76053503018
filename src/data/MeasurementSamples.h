// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/DbValue.h"

class SqliteManager;

// One stored measurement row as read: its "age" and value cells as numbers, or nothing when
// the cell is null or not a number (text, bytes). An integer or real cell gives its value.
struct MeasurementRow {
  std::optional<double> age;
  std::optional<double> value;
};

// A child's rows of one measurement table ("Height" or "Weight"), read with one statement
// of just the age and value columns, in age order, through the (child, age, value) index.
// Rows of the same age come by value; the app keeps one value a day, so they are alike.
class MeasurementSamples {
 public:
  // Nothing for another table, or when the database is unusable.
  static std::vector<MeasurementRow> Read(SqliteManager& sql, std::string_view table, const DbValue& childId);
  // The newest `limit` rows, newest first (of one age, the larger value first): the same
  // index read backwards, for a caller that needs the newest usable row only.
  static std::vector<MeasurementRow> ReadNewest(SqliteManager& sql, std::string_view table, const DbValue& childId,
                                                int limit);
  // The value column of a measurement table ("height", "weight"); "" for any other table.
  static std::string_view ValueColumn(std::string_view table);
  // The index the read uses, created at start-up when missing.
  static void CreateIndexes(SqliteManager& sql);
};
