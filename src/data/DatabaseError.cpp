// SPDX-License-Identifier: Apache-2.0
#include "data/DatabaseError.h"

#include <sqlite3.h>

// Sorts SQLite's primary result codes into failure kinds; Code() has dropped the extended bits, so
// 778 (10 + 3 * 256) is handled as 10, SQLITE_IOERR.
DatabaseError::Kind DatabaseError::Reason() const {
  switch (Code()) {
    case SQLITE_FULL:
      return Kind::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return Kind::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Kind::Busy;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      return Kind::Io;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Kind::Damaged;
    default:
      return Kind::Other;
  }
}
