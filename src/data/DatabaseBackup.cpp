// SPDX-License-Identifier: Apache-2.0
#include "data/DatabaseBackup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/ShippedTables.h"
#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

struct Closer {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

Connection Open(const std::string& path, int flags, std::string& error) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection db(raw);
  if (rc != SQLITE_OK) {
    error = std::string("it cannot be opened as a database (") + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + ")";
    return nullptr;
  }
  sqlite3_busy_timeout(raw, 2000);
  // A file handed in from outside is read the way SQLite advises for untrusted files: its
  // schema may not call functions with side effects, and no statement may corrupt it.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  return db;
}

// The first column of every row of `sql`, joined by "; ". False with `error` when it cannot run.
bool Column(sqlite3* db, const char* sql, std::string& out, std::string& error) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
    error = std::string("it cannot be read as a database (") + sqlite3_errmsg(db) + ")";
    return false;
  }
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> s(raw, sqlite3_finalize);
  out.clear();
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (!out.empty()) out += "; ";
    out += text ? text : "";
  }
  if (rc != SQLITE_DONE) {
    error = std::string("it cannot be read as a database (") + sqlite3_errmsg(db) + ")";
    return false;
  }
  return true;
}

bool HasSqliteHeader(const std::string& path) {
  static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  return in.read(head, sizeof head) && std::memcmp(head, kHeader, sizeof head) == 0;
}

std::string IntegrityOf(sqlite3* db) {
  std::string result, error;
  if (!Column(db, "PRAGMA integrity_check", result, error)) return error;
  if (result != "ok") return "it is damaged (" + result.substr(0, 200) + ")";
  return "";
}

bool SyncPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

std::string FolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}

// Moves `from` over `to` and makes the rename itself durable.
std::string Install(const std::string& from, const std::string& to) {
  if (!SyncPath(from, O_RDONLY))
    return "the copy cannot be written to disk (" + std::string(std::strerror(errno)) + ")";
  if (::rename(from.c_str(), to.c_str()) != 0)
    return "the copy cannot be moved to " + to + " (" + std::strerror(errno) + ")";
  SyncPath(FolderOf(to), O_RDONLY | O_DIRECTORY);
  return "";
}

void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  fs::remove(path + "-journal", ec);
}

// Leftovers of an earlier run cut short: files in the folder of `path` named `path` + suffix...
void RemoveLeftovers(const std::string& path, const std::string& suffix) {
  std::error_code ec;
  const fs::path target(path);
  const std::string prefix = target.filename().string() + suffix;
  for (const auto& entry : fs::directory_iterator(FolderOf(path), ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove(entry.path(), ec);
}

std::string CopyDatabase(const std::string& database, const std::string& target) {
  std::string error;
  if (!fs::exists(database)) return "there is no database at " + database;
  // Read-write, so that a transaction a crash cut short is rolled back before the copy.
  Connection source = Open(database, SQLITE_OPEN_READWRITE, error);
  if (!source) source = Open(database, SQLITE_OPEN_READONLY, error);
  if (!source) return "the database " + database + ": " + error;
  Connection copy = Open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
  if (!copy) return "the copy " + target + ": " + error;
  sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
  if (!backup) return std::string("the copy cannot start (") + sqlite3_errmsg(copy.get()) + ")";
  // One step copies every page inside one read transaction of the source: one consistent state.
  int rc;
  while ((rc = sqlite3_backup_step(backup, -1)) == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(20);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) return std::string("the copy failed (") + sqlite3_errstr(rc) + ")";
  if (sqlite3_errcode(copy.get()) != SQLITE_OK)
    return std::string("the copy failed (") + sqlite3_errmsg(copy.get()) + ")";
  return "";
}

}  // namespace

std::string DatabaseBackup::Check(const std::string& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return "There is no backup file at " + file + ".";
  if (!HasSqliteHeader(file)) return "The file " + file + " is not a Pebblory backup: it is not an SQLite database.";
  std::string error;
  Connection db = Open(file, SQLITE_OPEN_READONLY, error);
  if (!db) return "The file " + file + " is not a Pebblory backup: " + error + ".";
  if (std::string problem = IntegrityOf(db.get()); !problem.empty())
    return "The file " + file + " cannot be restored: " + problem + ".";
  std::string tables;
  if (!Column(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table'", tables, error))
    return "The file " + file + " cannot be restored: " + error + ".";
  const std::string listed = "; " + tables + "; ";
  for (const char* table : kShippedTables)
    if (listed.find(std::string("; ") + table + "; ") == std::string::npos)
      return "The file " + file + " is not a Pebblory backup: it has no table \"" + table + "\".";
  return "";
}

std::string DatabaseBackup::Write(const std::string& database, const std::string& target) {
  std::error_code ec;
  if (fs::path(target).has_parent_path()) fs::create_directories(fs::path(target).parent_path(), ec);
  const std::string part = target + ".part";
  RemoveQuietly(part);
  std::string problem = CopyDatabase(database, part);
  if (problem.empty()) problem = Check(part);
  if (problem.empty()) problem = Install(part, target);
  if (!problem.empty()) {
    RemoveQuietly(part);
    return problem;
  }
  return "";
}

std::string DatabaseBackup::Restore(const std::string& backup, const std::string& database, const std::string& keepAs) {
  const std::string beside = database + ".restoring";
  RemoveLeftovers(database, ".restoring");
  // Check first, so that a bad file changes nothing at all; then check again what was copied.
  if (std::string problem = Check(backup); !problem.empty()) return problem;
  std::string error;
  {
    std::ifstream in(backup, std::ios::binary);
    std::ofstream out(beside, std::ios::binary | std::ios::trunc);
    if (!in || !out) return "The backup cannot be copied beside " + database + ".";
    out << in.rdbuf();
    out.flush();
    if (!out) {
      out.close();
      RemoveQuietly(beside);
      return "The backup cannot be copied beside " + database + ".";
    }
  }
  auto refuse = [&](const std::string& why) {
    RemoveQuietly(beside);
    return why;
  };
  if (std::string problem = Check(beside); !problem.empty()) return refuse(problem);
  std::error_code ec;
  if (!keepAs.empty() && fs::exists(database, ec))
    if (std::string problem = Write(database, keepAs); !problem.empty()) {
      // Data that cannot be read as a database (the reason to restore, often) is kept byte
      // for byte instead: nothing is thrown away.
      std::string error;
      if (!AtomicFile::Copy(database, keepAs, error))
        return refuse("The current data could not be kept as a backup, so nothing was restored: " + problem);
    }
  // A journal left beside the old file would be played back into the new one.
  if (fs::exists(database + "-journal", ec) || fs::exists(database + "-wal", ec))
    return refuse("The current data is in use; close Pebblory and try again.");
  if (std::string problem = Install(beside, database); !problem.empty()) return refuse(problem);
  return "";
}
