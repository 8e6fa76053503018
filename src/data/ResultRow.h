// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DbValue.h"

// One result row: column name -> value. A name that is not a column reads as null. Set
// changes the row in memory only (adding the name when missing); rows are shared objects,
// so every holder of the table sees the change.
class ResultRow {
 public:
  using Names = std::vector<std::string>;

  ResultRow() : names_(std::make_shared<const Names>()) {}
  ResultRow(std::shared_ptr<const Names> names, std::vector<DbValue> values);

  const DbValue& Get(std::string_view name) const;
  const DbValue& operator[](std::string_view name) const { return Get(name); }
  void Set(std::string_view name, DbValue value);

  bool Has(std::string_view name) const { return IndexOf(name) >= 0; }
  bool IsNull(std::string_view name) const { return ::IsNull(Get(name)); }

  // Typed reads. Reading a value as another kind than it holds (null included) is an error
  // of the reader: std::logic_error naming the column.
  int32_t GetInt(std::string_view name) const;
  double GetDouble(std::string_view name) const;
  const std::string& GetString(std::string_view name) const;
  const DbBytes& GetBytes(std::string_view name) const;

  const Names& ColumnNames() const { return *names_; }
  const std::vector<DbValue>& Values() const { return values_; }

 private:
  int IndexOf(std::string_view name) const;

  // Shared by every row of one result until a row adds a name of its own.
  std::shared_ptr<const Names> names_;
  std::vector<DbValue> values_;
};

using ResultRowPtr = std::shared_ptr<ResultRow>;
