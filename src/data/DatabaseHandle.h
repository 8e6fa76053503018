// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/DbValue.h"
#include "data/ResultTable.h"

class Log;
struct sqlite3;

// The thin access layer over one SQLite file. It is usable when a readable SQLite database
// existed at the path when it was made; that never changes afterwards. An unusable handle
// refuses every statement with a debug-log line and raises nothing: Execute does nothing and
// Query returns no table. Every value is bound to a positional parameter, never pasted
// into statement text.
//
// One connection is kept open for the handle's life (a statement still takes effect at
// once, in autocommit mode, unless it runs inside Transaction). The file is never created:
// a path without a database is a fault to report, not an empty database to fill.
class DatabaseHandle {
 public:
  // How long a statement waits for a lock held by another connection before it fails.
  static constexpr int kBusyTimeoutMs = 3000;

  // `log` may be null (nothing is written then). With `readOnly`, the file is opened for
  // reading only, whether or not it could be written.
  DatabaseHandle(std::string path, Log* log, bool readOnly = false);
  ~DatabaseHandle();
  DatabaseHandle(const DatabaseHandle&) = delete;
  DatabaseHandle& operator=(const DatabaseHandle&) = delete;

  // Why a handle is unusable, in terms a person acts on.
  enum class Problem { None, Missing, NoPermission, Damaged, NotPebblory };

  bool IsUsable() const { return db_ != nullptr; }
  // Why the handle is unusable ("" when it is usable).
  const std::string& UnusableReason() const { return reason_; }
  Problem GetProblem() const { return problem_; }
  // A file (or folder) that cannot be written is opened read-only: everything reads, and
  // every change fails with a DatabaseError of kind ReadOnly. The reason is the system's.
  bool IsReadOnly() const { return readOnly_; }
  const std::string& ReadOnlyReason() const { return readOnlyReason_; }
  const std::string& Path() const { return path_; }

  // Runs one statement that returns no rows. DatabaseError when it cannot be run.
  void Execute(const std::string& statement, const DbValues& bound = {});
  // Runs one query. DatabaseError when it cannot be run; no table when unusable.
  ResultTablePtr Query(const std::string& statement, const DbValues& bound = {});

  // Runs a query and hands each row's first `width` cells (at most 4) to `row` as numbers: an
  // integer (read as 32 bits, as Query does, and marked as one) or a real cell gives its
  // value; null, text and bytes give nothing. No rows when unusable; DatabaseError when it
  // cannot be run.
  struct NumberCell {
    std::optional<double> value;
    bool integer = false;
  };
  using NumberRow = NumberCell[4];
  void QueryNumbers(const std::string& statement, const DbValues& bound, int width,
                    const std::function<void(const NumberRow& cells)>& row);

  // Runs `body` as one transaction: all of its statements take effect, or none of them
  // when it throws (the error is passed on). Nested calls join the outer transaction.
  void Transaction(const std::function<void()>& body);

  // Grows with every row written and every statement run by Execute (schema changes, rolled
  // back transactions), and with every change another connection commits to the file: a read
  // kept from an earlier stamp may be out of date.
  uint64_t ChangeStamp();
  // True inside a transaction, whose changes may still be rolled back.
  bool InTransaction() const;
  // Tells this handle from every other made in the run, this one's file reopened included.
  uint64_t Serial() const { return serial_; }

  // Makes the handle unusable from now on (set-up found the file unfit for use).
  void MarkUnusable(const std::string& reason, Problem problem = Problem::Damaged);

 private:
  void Refuse(const std::string& statement);
  void Close();

  std::string path_;
  Log* log_;
  sqlite3* db_ = nullptr;
  std::string reason_;
  Problem problem_ = Problem::None;
  bool readOnly_ = false;
  std::string readOnlyReason_;
  int depth_ = 0;
  uint64_t executed_ = 0;
  uint64_t serial_;
};
