// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/DatabaseHandle.h"
#include "data/DbValue.h"
#include "data/MeasurementCache.h"
#include "data/ResultTable.h"
#include "engine/core/Element.h"

// Puts the working copy of the database in place, opens it, and builds every statement the
// app runs. Lives on the same node as DatabaseManager. `condition` and `updates` are SQL
// text written by code; every value in them and every inserted value is passed in `bound`
// and bound to the statement's "?" parameters, in order.
class SqliteManager : public Element {
 public:
  static inline const char* const kCreateHeight =
      "CREATE TABLE `Height` (`_id`\tINTEGER NOT NULL, `age`\tINTEGER, `height`\tREAL, `baby_id`\tINTEGER, "
      "PRIMARY KEY(_id)); ";
  static inline const char* const kCreateWeight =
      "CREATE TABLE `Weight` (`_id`\tINTEGER NOT NULL, `age`\tINTEGER, `weight`\tREAL, `baby_id`\tINTEGER, "
      "PRIMARY KEY(_id)); ";

  std::unique_ptr<DatabaseHandle> sqlDB;
  // The children's measurement rows as last read from `sqlDB`.
  MeasurementCache measurementReads;
  std::string defaultDb = "default.db";
  // The working database in the data folder.
  static constexpr const char* kWorkingFile = "game.db";
  std::string persistentDb = kWorkingFile;

  // The set-up; runs once (OnCreate calls it, DatabaseManager makes sure it ran first).
  void SetUp();
  bool IsSetUp() const { return setUp_; }
  // Forgets the set-up (the handle is closed), so that SetUp runs again.
  void Reset() {
    sqlDB.reset();
    setUp_ = false;
  }
  bool IsUsable() const { return sqlDB && sqlDB->IsUsable(); }
  // Why the database cannot be used ("" when it can).
  std::string UnusableReason() const;

  int checkTableExists(const std::string& tableName);
  void CreateTableIfNotExists(const std::string& tableName, const std::string& createsting);
  ResultTablePtr SelectQuery(const std::string& tableName, const std::string& campValues, const std::string& condition,
                             const DbValues& bound = {});
  // `fieldList` names the columns, separated by commas; `values` has one value per column.
  void InsertQuery(const std::string& tableName, const std::string& fieldList, const DbValues& values);
  void DeleteQuery(const std::string& tableName, const std::string& condition, const DbValues& bound = {});
  // The condition is required (DatabaseError when empty).
  void UpdateQuery(const std::string& tableName, const std::string& updates, const std::string& condition,
                   const DbValues& bound = {});
  // The largest "_id" of "baby_data"; -1 when there is none or the database is unusable.
  int GetLastRowID();

  // The working database's path ("" before the set-up).
  const std::string& WorkingPath() const { return workingPath_; }
  // Closes the connection, lets `replace` change the working file (it returns "" or why it
  // could not), then sets up again on whatever file is there. Returns what `replace` said.
  std::string ReplaceWorkingFile(const std::function<std::string(const std::string& path)>& replace);

  // All statements of `body` in one transaction (all or none).
  void Transaction(const std::function<void()>& body);

 protected:
  void OnCreate() override;

 private:
  DatabaseHandle& Handle();
  void CopyShippedDatabase(const std::string& shipped, const std::string& working);

  bool setUp_ = false;
  std::string workingPath_;
};
