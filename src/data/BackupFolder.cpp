// SPDX-License-Identifier: Apache-2.0
#include "data/BackupFolder.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <tuple>

namespace fs = std::filesystem;

namespace {

// Names, recognises and lists database backups in a folder. FileName and ParseFileName are two
// halves of one format, so a change to one needs the same change in the other. List keeps the
// files whose names parse and opens each read-only for its children's names, while NewBackupPath
// looks for a free name.
constexpr const char* kPrefix = "pebblory-backup-";
constexpr const char* kSuffix = ".db";

// Accepts plain digits only, with no sign or space, and fails if the range passes the end of the
// text. On failure `value` may hold a partial number.
bool Digits(const std::string& s, size_t at, size_t count, int& value) {
  if (at + count > s.size()) return false;
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}

std::vector<std::string> ChildrenIn(const std::string& path, bool& readable) {
  std::vector<std::string> names;
  readable = false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    // Any file in the folder is listed: read it as SQLite advises for untrusted files.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT baby_name FROM baby_data ORDER BY _id", -1, &s, nullptr) == SQLITE_OK) {
      int rc;
      while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        names.emplace_back(text ? text : "");
      }
      // Only SQLITE_DONE means that all rows were read; after an error midway the names gathered
      // so far are dropped below.
      readable = rc == SQLITE_DONE;
    }
    sqlite3_finalize(s);
  }
  // Also runs after a failed open, since SQLite usually hands back a handle then too, and closing
  // null does nothing.
  sqlite3_close_v2(db);
  if (!readable) names.clear();
  return names;
}

}  // namespace

std::string BackupFolder::FileName(const LocalDateTime& t, int sequence) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%04d-%02d-%02d-%02d%02d%02d", kPrefix, t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  std::string name = buffer;
  // The first backup of a second has no number; the second one ends in "-2" before the suffix.
  if (sequence > 1) name += "-" + std::to_string(sequence);
  return name + kSuffix;
}

bool BackupFolder::ParseFileName(const std::string& name, LocalDateTime& taken, int& sequence) {
  const std::string prefix = kPrefix;
  const size_t stamp = prefix.size();
  // 17 is the stamp's length, 14 digits and 3 dashes, and 3 is that of ".db". This test keeps the
  // fixed positions read below inside the name.
  if (name.rfind(prefix, 0) != 0 || name.size() < stamp + 17 + 3) return false;
  if (name.compare(name.size() - 3, 3, kSuffix) != 0) return false;
  LocalDateTime t;
  if (!Digits(name, stamp, 4, t.year) || name[stamp + 4] != '-' || !Digits(name, stamp + 5, 2, t.month) ||
      name[stamp + 7] != '-' || !Digits(name, stamp + 8, 2, t.day) || name[stamp + 10] != '-' ||
      !Digits(name, stamp + 11, 2, t.hour) || !Digits(name, stamp + 13, 2, t.minute) ||
      !Digits(name, stamp + 15, 2, t.second))
    return false;
  if (!LocalDateTime::IsValidDate(t.year, t.month, t.day) || t.hour > 23 || t.minute > 59 || t.second > 60)
    return false;
  const size_t rest = stamp + 17;
  const size_t end = name.size() - 3;
  int seq = 1;
  if (rest != end) {
    // Allows a dash and one to four digits, from 2 up: "-2" passes, while "-1" is refused because
    // FileName leaves that number out.
    if (name[rest] != '-' || end - rest < 2 || end - rest > 5 || !Digits(name, rest + 1, end - rest - 1, seq) ||
        seq < 2)
      return false;
  }
  // The outputs are written only once the whole name has passed, so a refused name leaves them
  // untouched.
  taken = t;
  sequence = seq;
  return true;
}

std::vector<BackupFolder::Entry> BackupFolder::List() const {
  std::vector<Entry> found;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& item : fs::directory_iterator(folder_, ec)) {
    Entry e;
    if (!item.is_regular_file(ec) || !ParseFileName(item.path().filename().string(), e.taken, e.sequence)) continue;
    e.path = item.path().string();
    // A file that cannot be read stays in the list, with `readable` false and no names.
    e.children = ChildrenIn(e.path, e.readable);
    found.push_back(std::move(e));
  }
  auto key = [](const Entry& e) { return std::make_tuple(e.taken.CivilSeconds(), e.sequence); };
  // Newest first; within the same second the higher sequence number comes first.
  std::sort(found.begin(), found.end(), [&](const Entry& a, const Entry& b) { return key(a) > key(b); });
  return found;
}

std::string BackupFolder::NewBackupPath(const LocalDateTime& now) const {
  std::error_code ec;
  for (int sequence = 1;; ++sequence) {
    const std::string path = (fs::path(folder_) / FileName(now, sequence)).string();
    // A ".part" file also makes a name count as taken, so the next number is tried.
    if (!fs::exists(path, ec) && !fs::exists(path + ".part", ec)) return path;
  }
}
