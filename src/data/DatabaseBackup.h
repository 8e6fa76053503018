// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

// Whole-database copies: one-file backups, their checks, and putting one in place of the
// working database. Every function returns "" on success, else one sentence saying why not;
// a failure leaves the files it was asked about as they were.
namespace DatabaseBackup {

// Copies `database` into `target` with SQLite's online backup API (one consistent state even
// while another connection writes), checks the copy and only then moves it to `target`.
std::string Write(const std::string& database, const std::string& target);

// Whether `file` can stand in for the working database: an SQLite file that passes the
// integrity check and holds every shipped table.
std::string Check(const std::string& file);

// Replaces `database` with a checked copy of `backup`: the copy is written beside it, synced,
// checked, the current data is kept as the backup `keepAs` (skipped when `keepAs` is empty or
// there is no current data; copied byte for byte when it cannot be read as a database), then
// the copy is renamed over `database`. A crash at any point
// leaves either the old data or the new. No connection to `database` may be open.
std::string Restore(const std::string& backup, const std::string& database, const std::string& keepAs);

}  // namespace DatabaseBackup
