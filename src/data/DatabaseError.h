// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <stdexcept>
#include <string>

// Raised when a statement cannot be run: the file cannot be opened, the statement does not
// compile, or it fails while running. The handle stays usable for the next statement.
class DatabaseError : public std::runtime_error {
 public:
  // What kind of failure, in terms a person acts on.
  enum class Kind { Other, DiskFull, ReadOnly, Busy, Io, Damaged };

  explicit DatabaseError(const std::string& message, int sqliteCode = 0)
      : std::runtime_error(message), code_(sqliteCode) {}

  // The SQLite result code (primary part), 0 when the fault is the statement's own.
  int Code() const { return code_ & 0xff; }
  Kind Reason() const;

 private:
  int code_;
};
