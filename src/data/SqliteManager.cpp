// SPDX-License-Identifier: Apache-2.0
#include "data/SqliteManager.h"

#include <filesystem>

#include "data/ChildProfile.h"
#include "data/DatabaseError.h"
#include "data/DatabaseManager.h"
#include "data/MeasurementSamples.h"
#include "data/ShippedTables.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

// Set-up starts here, or on the first statement if that comes sooner: it puts the working file in
// place, opens it, checks its tables and adds what is missing. The query methods only assemble SQL
// text and run it through Handle, so they share one connection. Nodes are compared, not
// components, because the registered DatabaseManager normally sits on this same node.
void SqliteManager::OnCreate() {
  // A second copy of the service (its node is about to be destroyed) opens nothing.
  if (DatabaseManager* registered = DatabaseManager::instance.Get())
    if (&registered->GetNode() != &GetNode()) return;
  SetUp();
}

std::string SqliteManager::UnusableReason() const {
  if (!sqlDB) return "the database was not set up";
  return sqlDB->UnusableReason();
}

// Every statement passes through here. SetUp raises its flag before doing any work, so the table
// checks it makes through this method do not start it again.
DatabaseHandle& SqliteManager::Handle() {
  if (!setUp_) SetUp();
  // A set-up cut short by an error still leaves a handle, an unusable one.
  if (!sqlDB) sqlDB = std::make_unique<DatabaseHandle>("", &GetWorld().Log());
  return *sqlDB;
}

// Failures are only logged: SetUp goes on to open the path regardless and judges the result by the
// handle's state.
void SqliteManager::CopyShippedDatabase(const std::string& shipped, const std::string& working) {
  World& world = GetWorld();
  Log& log = world.Log();
  // Leftovers of a copy that a crash interrupted: never the working copy itself.
  std::error_code ec;
  const fs::path target(working);
  // With the default name the prefix is "game.db.tmp", and rfind at position 0 is a starts-with
  // test: "game.db.tmp1" is removed, "game.db" is not.
  const std::string prefix = target.filename().string() + ".tmp";
  for (const auto& entry : fs::directory_iterator(target.parent_path(), ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);

  std::string error;
  // On Android the shipped file is read as an asset by name, so the `shipped` path is not used in
  // this branch.
  if (world.Device().IsAndroid()) {
    AssetRead read = world.Files().ReadAsset(defaultDb);
    if (!read.ok) {
      log.Write("The shipped database cannot be read: " + read.error);
      return;
    }
    if (!world.Files().WriteAll(working, read.bytes, error))
      log.Write("The working database cannot be written: " + error);
    return;
  }
  if (!world.Files().Exists(shipped)) {
    log.Write("The shipped database is missing: " + shipped);
    return;
  }
  // Copy writes a temporary file beside the target, syncs it and renames it: a crash leaves
  // either no working copy (the next start copies again) or a complete one.
  if (!world.Files().Copy(shipped, working, error)) log.Write("The shipped database cannot be copied: " + error);
}

void SqliteManager::SetUp() {
  if (setUp_) return;
  // Set first, because checkTableExists below reaches Handle, which would otherwise call SetUp
  // again without end.
  setUp_ = true;
  World& world = GetWorld();
  Log& log = world.Log();
  const std::string working = Files::Join(world.Files().DataFolder(), persistentDb);
  // Stored before the file is opened, so ReplaceWorkingFile has a path to work on even when the
  // database proves unusable.
  workingPath_ = working;
  const std::string folder = world.Files().AssetFolder();
  const std::string shipped = folder.empty() ? std::string() : Files::Join(folder, defaultDb);
  // Copied only when absent; an existing working file holds the user's data and must not be
  // overwritten.
  if (!world.Files().Exists(working)) CopyShippedDatabase(shipped, working);

  sqlDB = std::make_unique<DatabaseHandle>(working, &log);
  if (!sqlDB->IsUsable()) {
    log.Write("Database unusable: " + sqlDB->UnusableReason());
    return;
  }
  try {
    // Checked before anything is created, so a file that is not the app's own gets no tables or
    // indexes added.
    for (const char* table : kShippedTables)
      if (!checkTableExists(table)) {
        // Marked before logging, since the log line reads the reason back from the handle.
        sqlDB->MarkUnusable("the database " + working + " has no table \"" + table + "\"",
                            DatabaseHandle::Problem::NotPebblory);
        log.Write("Database unusable: " + sqlDB->UnusableReason());
        return;
      }
    if (sqlDB->IsReadOnly()) {
      // Nothing can be added to the file: what is missing is made empty for this run only.
      log.Write("Database read-only (" + sqlDB->ReadOnlyReason() + "): changes cannot be saved");
      // Adding 6 skips the word CREATE, so "CREATE TABLE `Height`" becomes "CREATE TEMP TABLE
      // `Height`". A temporary table belongs to the connection and goes when it closes.
      for (const auto& [name, create] : {std::pair{"Height", kCreateHeight}, std::pair{"Weight", kCreateWeight}})
        if (!checkTableExists(name)) sqlDB->Execute(std::string("CREATE TEMP") + (create + 6));
      return;
    }
    // The tables come before the indexes, which cannot be created on a table that does not exist.
    CreateTableIfNotExists("Height", kCreateHeight);
    CreateTableIfNotExists("Weight", kCreateWeight);
    ChildProfile::CreateTables(*this);
    // Every measurement statement looks a child's rows up by child (and age).
    sqlDB->Execute("CREATE INDEX IF NOT EXISTS `Height_baby_age` ON `Height` (`baby_id`, `age`)");
    sqlDB->Execute("CREATE INDEX IF NOT EXISTS `Weight_baby_age` ON `Weight` (`baby_id`, `age`)");
    sqlDB->Execute("CREATE INDEX IF NOT EXISTS `baby_milestones_baby` ON `baby_milestones` (`baby`)");
    MeasurementSamples::CreateIndexes(*this);
  } catch (const DatabaseError& e) {
    // A failed preparation ends as an unusable handle rather than an exception, so callers learn
    // of it through IsUsable.
    sqlDB->MarkUnusable(std::string("the database cannot be prepared: ") + e.what());
    log.Write("Database unusable: " + sqlDB->UnusableReason());
  }
}

// The order matters: a first SetUp fills in the path, the connection is closed before the file
// changes under it, and the flag is cleared so that the second SetUp does not return at once. That
// second run happens even when `replace` reports a failure, and it copies the shipped database
// again if no file is left.
std::string SqliteManager::ReplaceWorkingFile(const std::function<std::string(const std::string& path)>& replace) {
  if (!setUp_) SetUp();
  sqlDB.reset();
  const std::string result = replace(workingPath_);
  setUp_ = false;
  SetUp();
  return result;
}

// Returns 1 or 0. An unusable database also gives 0 when the query yields no table, so 0 alone
// does not prove the table is missing. The name is matched case-sensitively, unlike table names in
// SQL statements.
int SqliteManager::checkTableExists(const std::string& tableName) {
  auto table = Handle().Query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {tableName});
  if (!table || table->Rows.empty()) return 0;
  const DbValue& v = table->Rows.front()->Get("count(*)");
  const auto* n = std::get_if<int32_t>(&v);
  return n && *n > 0 ? 1 : 0;
}

void SqliteManager::CreateTableIfNotExists(const std::string& tableName, const std::string& createsting) {
  if (!IsUsable()) {
    Handle().Execute(createsting);  // refused, with its log line
    return;
  }
  // The creation texts have no IF NOT EXISTS, so running one on an existing table would fail.
  if (checkTableExists(tableName) == 0) Handle().Execute(createsting);
}

// An empty condition selects the whole table.
ResultTablePtr SqliteManager::SelectQuery(const std::string& tableName, const std::string& campValues,
                                          const std::string& condition, const DbValues& bound) {
  std::string statement = "SELECT " + campValues + " FROM " + tableName;
  if (!condition.empty()) statement += " WHERE " + condition;
  return Handle().Query(statement, bound);
}

// Fields are counted by commas: "age,height,baby_id" has two, so three values are needed and the
// statement ends in "(?, ?, ?)". A mismatch throws before anything is logged or run. An empty list
// still counts as one field.
void SqliteManager::InsertQuery(const std::string& tableName, const std::string& fieldList, const DbValues& values) {
  size_t fields = 1;
  for (char c : fieldList)
    if (c == ',') ++fields;
  if (fields != values.size())
    throw DatabaseError("INSERT INTO " + tableName + ": " + std::to_string(fields) + " fields but " +
                        std::to_string(values.size()) + " values");
  std::string statement = "INSERT INTO " + tableName + " (" + fieldList + ") VALUES (";
  for (size_t i = 0; i < fields; ++i) statement += i ? ", ?" : "?";
  statement += ")";
  // The log line shows the placeholders, not the values bound to them.
  GetWorld().Log().Write(statement);
  Handle().Execute(statement, values);
}

// Unlike UpdateQuery, this accepts an empty condition, and then deletes every row of the table.
void SqliteManager::DeleteQuery(const std::string& tableName, const std::string& condition, const DbValues& bound) {
  std::string statement = "DELETE FROM " + tableName;
  if (!condition.empty()) statement += " WHERE " + condition;
  Handle().Execute(statement, bound);
}

// Placeholders in `updates` come before those in the condition, so "height = ?" with "_id = ?"
// takes the value first and the id second.
void SqliteManager::UpdateQuery(const std::string& tableName, const std::string& updates, const std::string& condition,
                                const DbValues& bound) {
  if (condition.empty()) throw DatabaseError("UPDATE " + tableName + " needs a condition");
  Handle().Execute("UPDATE " + tableName + " SET " + updates + " WHERE " + condition, bound);
}

// MAX over an empty table still returns one row, holding null, so the type check below is what
// gives -1 then. The result is the largest id present, not necessarily the row inserted last.
int SqliteManager::GetLastRowID() {
  auto table = Handle().Query("SELECT MAX(_id) FROM baby_data");
  if (!table || table->Rows.empty()) return -1;
  const DbValue& v = table->Rows.front()->Get("MAX(_id)");
  const auto* n = std::get_if<int32_t>(&v);
  return n ? *n : -1;
}

// Statements that `body` runs through this class use the same handle, which is what places them
// inside the transaction.
void SqliteManager::Transaction(const std::function<void()>& body) { Handle().Transaction(body); }
