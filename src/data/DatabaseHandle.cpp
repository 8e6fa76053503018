// SPDX-License-Identifier: Apache-2.0
#include "data/DatabaseHandle.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "data/DatabaseError.h"
#include "engine/platform/Log.h"
#include "engine/platform/ValidUtf8.h"

namespace {

// Owns one SQLite connection and runs single statements on it with bound values. The constructor
// either ends with an open connection or records why there is none, and from then on statements
// are logged and refused instead of run. Execute, Query and QueryNumbers share the same path:
// Prepare compiles and binds, the loop steps to the end, and a failure is thrown as DatabaseError.
// Transaction wraps a body of such calls, and ChangeStamp lets a caller notice that data may have
// changed.
struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// sqlite3_errmsg describes the latest call on the connection, so this must run before any other
// call on `db`.
std::string Describe(sqlite3* db, const std::string& what, const std::string& statement) {
  std::string message = what + ": " + sqlite3_errmsg(db);
  if (!statement.empty()) message += " [" + statement + "]";
  return message;
}

// `tail` is the text after the first statement: "SELECT 1; ;" passes, while a second statement or
// a trailing comment does not.
bool OnlyBlanks(const char* tail) {
  if (!tail) return true;
  for (; *tail; ++tail)
    if (*tail != ' ' && *tail != '\t' && *tail != '\n' && *tail != '\r' && *tail != ';') return false;
  return true;
}

Statement Prepare(sqlite3* db, const std::string& text, const DbValues& bound) {
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &raw, &tail) != SQLITE_OK)
    throw DatabaseError(Describe(db, "the statement does not compile", text), sqlite3_errcode(db));
  Statement s(raw);
  // Text that is blank or only a comment compiles without an error but gives no statement.
  if (!s) throw DatabaseError("the statement is empty [" + text + "]");
  if (!OnlyBlanks(tail)) throw DatabaseError("only one statement may run at a time [" + text + "]");
  const int expected = sqlite3_bind_parameter_count(raw);
  // SQLite would read a parameter left unbound as NULL, so a wrong count is refused before
  // anything runs.
  if (expected != static_cast<int>(bound.size()))
    throw DatabaseError("the statement has " + std::to_string(expected) + " parameters but " +
                        std::to_string(bound.size()) + " values were given [" + text + "]");
  for (size_t i = 0; i < bound.size(); ++i) {
    // SQLite numbers parameters from 1, the vector from 0.
    const int at = static_cast<int>(i) + 1;
    const DbValue& v = bound[i];
    int rc = SQLITE_OK;
    if (const auto* n = std::get_if<int32_t>(&v))
      rc = sqlite3_bind_int(raw, at, *n);
    else if (const auto* d = std::get_if<double>(&v))
      rc = sqlite3_bind_double(raw, at, *d);
    else if (const auto* t = std::get_if<std::string>(&v)) {
      // Text is stored as valid UTF-8 whatever its source: bad sequences become U+FFFD.
      const std::string valid = utf8::Valid(*t);
      // SQLITE_TRANSIENT makes SQLite take its own copy; `valid` is gone before the statement is
      // stepped.
      rc = sqlite3_bind_text64(raw, at, valid.data(), valid.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (const auto* b = std::get_if<DbBytes>(&v))
      rc = sqlite3_bind_blob64(raw, at, b->data(), b->size(), SQLITE_TRANSIENT);
    else
      rc = sqlite3_bind_null(raw, at);
    if (rc != SQLITE_OK) throw DatabaseError(Describe(db, "a value cannot be bound", text), sqlite3_errcode(db));
  }
  return s;
}

// Goes by the type of the stored value, not the declared column type, so one column may yield
// different alternatives from row to row.
DbValue ReadColumn(sqlite3_stmt* s, int i) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
      return static_cast<int32_t>(sqlite3_column_int64(s, i));
    case SQLITE_FLOAT:
      return sqlite3_column_double(s, i);
    case SQLITE_TEXT: {
      const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
      // The length is asked for after the text, since fetching the text may convert it; using it
      // also keeps NUL characters inside the value.
      return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(s, i)));
    }
    case SQLITE_BLOB: {
      const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(s, i));
      return DbBytes(p, p + sqlite3_column_bytes(s, i));
    }
    default:
      return std::monostate{};
  }
}

}  // namespace

namespace {
uint64_t NextSerial() {
  // The first serial is 1. The counter is atomic, so handles made on different threads still get
  // different numbers.
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}
}  // namespace

DatabaseHandle::DatabaseHandle(std::string path, Log* log, bool readOnly)
    : path_(std::move(path)), log_(log), serial_(NextSerial()) {
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone counts as present and is
  // reported below as not a file, rather than as missing.
  if (path_.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) {
    reason_ = "there is no database file at " + path_;
    problem_ = Problem::Missing;
    return;
  }
  // A folder, a device or a link to one stands where the file belongs: not ours to open.
  if (!std::filesystem::is_regular_file(path_, ec)) {
    reason_ = "the data file " + path_ + " is not a file";
    problem_ = Problem::NotPebblory;
    return;
  }
  if (::access(path_.c_str(), R_OK) != 0) {
    reason_ = "the database " + path_ + " cannot be read: " + std::strerror(errno);
    problem_ = Problem::NoPermission;
    return;
  }
  // SQLite writes a journal beside the file: the folder must be writable as well.
  const std::string folder = std::filesystem::path(path_).parent_path().string();
  if (readOnly) {
    readOnly_ = true;
    readOnlyReason_ = "opened for reading only";
  } else if (::access(path_.c_str(), W_OK) != 0 || ::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) {
    readOnly_ = true;
    // errno belongs to whichever access check failed, as the second runs only when the first
    // succeeds.
    readOnlyReason_ = std::strerror(errno);
  }
  sqlite3* db = nullptr;
  // The connection is only ever used from the thread of the frame loop: no lock per call.
  const int rc = sqlite3_open_v2(
      path_.c_str(), &db, (readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    reason_ = "the database " + path_ + " cannot be opened: " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    problem_ = (rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_PERM ? Problem::NoPermission : Problem::Damaged;
    // SQLite usually hands back a connection even when opening fails, and it must still be closed;
    // closing null does nothing.
    sqlite3_close(db);
    return;
  }
  // Errors now carry the detailed code; DatabaseError::Code() reduces it to the primary part.
  sqlite3_extended_result_codes(db, 1);
  // Another connection (a backup being written, a copy of this app) may hold the file for a
  // moment: wait for it rather than fail the parent's write.
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Opening is lazy in SQLite; reading the schema tells a database from any other file.
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
    reason_ = "the file " + path_ + " cannot be read as a database: " + sqlite3_errmsg(db);
    problem_ = Problem::Damaged;
    sqlite3_close(db);
    return;
  }
  // SQLite may quietly open a file read-only although writing was asked for, so the connection
  // itself is asked.
  if (!readOnly_ && sqlite3_db_readonly(db, "main") == 1) {
    readOnly_ = true;
    readOnlyReason_ = "the file cannot be written";
  }
  // Set last: a non-null `db_` means that the file was opened and its schema could be read.
  db_ = db;
}

DatabaseHandle::~DatabaseHandle() { Close(); }

void DatabaseHandle::Close() {
  // The v2 form accepts statements that are not finalized yet and frees the connection once the
  // last of them is gone.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void DatabaseHandle::MarkUnusable(const std::string& reason, Problem problem) {
  Close();
  reason_ = reason;
  problem_ = problem;
}

void DatabaseHandle::Refuse(const std::string& statement) {
  if (log_) log_->Write("Database unusable (" + reason_ + "), statement refused: " + statement);
}

void DatabaseHandle::Execute(const std::string& statement, const DbValues& bound) {
  if (!db_) {
    Refuse(statement);
    return;
  }
  // Counted before compiling, so even a statement that fails changes the stamp.
  ++executed_;
  Statement s = Prepare(db_, statement, bound);
  int rc;
  // Rows are skipped, but stepping must go on until SQLITE_DONE for the statement to complete.
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) throw DatabaseError(Describe(db_, "the statement failed", statement), rc);
}

// A null result means the database is unusable; a query that finds nothing returns a table with
// its columns and no rows.
ResultTablePtr DatabaseHandle::Query(const std::string& statement, const DbValues& bound) {
  if (!db_) {
    Refuse(statement);
    return nullptr;
  }
  Statement s = Prepare(db_, statement, bound);
  auto table = std::make_shared<ResultTable>();
  const int count = sqlite3_column_count(s.get());
  table->Columns.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const char* name = sqlite3_column_name(s.get(), i);
    table->Columns.emplace_back(name ? name : "");
  }
  // One shared list of names serves every row of the result.
  auto names = std::make_shared<const ResultRow::Names>(table->Columns);
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    std::vector<DbValue> values;
    values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(ReadColumn(s.get(), i));
    table->Rows.push_back(std::make_shared<ResultRow>(names, std::move(values)));
  }
  if (rc != SQLITE_DONE) throw DatabaseError(Describe(db_, "the query failed", statement), rc);
  return table;
}

void DatabaseHandle::QueryNumbers(const std::string& statement, const DbValues& bound, int width,
                                  const std::function<void(const NumberRow& cells)>& row) {
  if (!db_) {
    Refuse(statement);
    return;
  }
  Statement s = Prepare(db_, statement, bound);
  // Width is held to the columns that exist and to four at most: 6 asked of a 3-column query gives
  // 3, and -1 gives 0.
  width = std::clamp(width, 0, std::min(4, sqlite3_column_count(s.get())));
  NumberRow cells;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    for (int i = 0; i < width; ++i) {
      switch (sqlite3_column_type(s.get(), i)) {
        case SQLITE_INTEGER:
          cells[i] = {static_cast<int32_t>(sqlite3_column_int64(s.get(), i)), true};
          break;
        case SQLITE_FLOAT:
          cells[i] = {sqlite3_column_double(s.get(), i), false};
          break;
        default:
          // NULL, text and blobs reset the cell, so no number from the previous row stays behind.
          cells[i] = {};
      }
    }
    // `cells` is reused for the next row; a callback that needs the numbers later has to copy
    // them.
    row(cells);
  }
  if (rc != SQLITE_DONE) throw DatabaseError(Describe(db_, "the query failed", statement));
}

uint64_t DatabaseHandle::ChangeStamp() {
  // Refused statements are not counted, so the stamp stands still while the database is unusable.
  if (!db_) return executed_;
  // Each count only grows, so their sum changes whenever one does; "data_version" counts the
  // commits of other connections to the file.
  uint64_t others = 0;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    others = static_cast<uint64_t>(sqlite3_column_int64(s, 0));
  sqlite3_finalize(s);
  return executed_ + static_cast<uint64_t>(sqlite3_total_changes64(db_)) + others;
}

// Asks SQLite rather than `depth_`, so a BEGIN run through Execute is seen too.
bool DatabaseHandle::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

// Only the outermost call begins and commits. An exception from a nested body undoes nothing by
// itself: the rollback comes when it reaches the outermost call, and if the outer body catches it,
// the earlier writes are committed with the rest.
void DatabaseHandle::Transaction(const std::function<void()>& body) {
  if (!db_ || depth_ > 0) {
    // Unusable: each statement of the body is refused by itself. Nested: the outer one decides.
    ++depth_;
    try {
      body();
    } catch (...) {
      --depth_;
      throw;
    }
    --depth_;
    return;
  }
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not halfway
  // through the body. If it throws, `depth_` is still 0 and there is nothing to roll back.
  Execute("BEGIN IMMEDIATE");
  ++depth_;
  try {
    body();
    --depth_;
    Execute("COMMIT");
  } catch (...) {
    // Set rather than decremented, because a failed COMMIT arrives here with the depth already
    // lowered.
    depth_ = 0;
    // Gives a new stamp after the rollback, so data read inside the body does not pass for
    // current.
    ++executed_;
    // Some errors, such as a full disk, can make SQLite roll back by itself; a second ROLLBACK
    // would then fail. Its result is ignored so that the caller gets the original exception.
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}
