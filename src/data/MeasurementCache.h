// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DatabaseHandle.h"
#include "data/DbValue.h"

// One row of a measurement table as read: its "_id", "age" and value cells.
struct StoredMeasurement {
  DatabaseHandle::NumberCell id, age, value;
};

// The last reads of a child's rows of a measurement table, so that the chart, the list and
// the chart of the other kind shown again read them once a visit. A read is kept while the
// connection has written nothing since; one made inside a transaction is never kept.
class MeasurementCache {
 public:
  using Rows = std::shared_ptr<const std::vector<StoredMeasurement>>;
  static constexpr size_t kKept = 2;  // height and weight of one child

  // The child's rows of `table` ("Height" / "Weight") newest first: by age, then value, then
  // "_id", each descending (the (child, age, value) index read backwards). Null for any other
  // table or an unusable handle.
  Rows Read(DatabaseHandle& db, std::string_view table, const DbValue& childId);
  // Whether a read of those rows is kept and still holds (Read would not query).
  bool Holds(DatabaseHandle& db, std::string_view table, const DbValue& childId);
  void Clear() { entries_.clear(); }

  // Keeps rows read over another connection to the file of `db` that began while `db` (its
  // handle `serial`) was at change stamp `stamp`; true when kept. Refused when the file has
  // changed since (the rows may miss a write) or a transaction is open.
  bool KeepRead(DatabaseHandle& db, std::string_view table, const DbValue& childId, const Rows& rows, uint64_t serial,
                uint64_t stamp);
  // The read's statement for `table` and its value `column`, the child's id its one parameter.
  static std::string Statement(std::string_view table, std::string_view column);

 private:
  Rows Kept(DatabaseHandle& db, std::string_view table, const DbValue& childId, uint64_t stamp);
  void Keep(DatabaseHandle& db, std::string_view table, const DbValue& childId, const Rows& rows, uint64_t stamp);

  struct Entry {
    uint64_t serial = 0, stamp = 0, used = 0;
    std::string table;
    DbValue child;
    Rows rows;
  };
  std::vector<Entry> entries_;
  uint64_t clock_ = 0;
};
