// SPDX-License-Identifier: Apache-2.0
// One-file backups and restores: consistent copies, refused files that change nothing, and a
// restore killed at any moment leaving the old data or the new.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "DataTestSupport.h"
#include "data/BackupFolder.h"
#include "data/DatabaseBackup.h"

using datatest::DbApp;
using datatest::ReadBytes;
using datatest::TempDir;

namespace {

// A working database with `children` children named "<prefix> N", each with `rows` heights.
std::string MakeDatabase(const TempDir& dir, const std::string& folder, const std::string& prefix, int children,
                         int rows = 0) {
  const std::string data = dir / folder;
  std::filesystem::create_directories(data);
  DbApp app(data);
  app.sql->Transaction([&] {
    for (int c = 0; c < children; ++c) {
      const int id = app.AddChild(prefix + " " + std::to_string(c));
      for (int r = 0; r < rows; ++r) app.sql->InsertQuery("Height", "age,height,baby_id", {r, 50.0 + r * 0.01, id});
    }
  });
  return data + "/game.db";
}

// Runs `sql` on `path` and gives the first column of the first row as text ("" when none).
std::string Scalar(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      if (const auto* t = sqlite3_column_text(s, 0)) out = reinterpret_cast<const char*>(t);
    sqlite3_finalize(s);
  }
  sqlite3_close_v2(db);
  return out;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST(DatabaseBackupTest, CopyIsConsistentWhileAnotherConnectionWrites) {
  TempDir dir;
  const std::string database = MakeDatabase(dir, "data", "Ana", 1);
  // The writer keeps both tables at the same count after every transaction it commits.
  std::atomic<bool> stop{false};
  std::atomic<int> committed{0};
  std::thread writer([&] {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    for (int i = 0; !stop; ++i) {
      const std::string n = std::to_string(i);
      if (sqlite3_exec(db,
                       ("BEGIN IMMEDIATE; INSERT INTO Height (age, height, baby_id) VALUES (" + n +
                        ", 60, 1); INSERT INTO Weight (age, weight, baby_id) VALUES (" + n + ", 6, 1); COMMIT;")
                           .c_str(),
                       nullptr, nullptr, nullptr) == SQLITE_OK)
        ++committed;
      else
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      // A parent's taps come far apart; this writer still lands hundreds inside each copy.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    sqlite3_close_v2(db);
  });
  while (committed < 20) std::this_thread::yield();
  for (int i = 0; i < 5; ++i) {
    const std::string copy = dir / ("copy" + std::to_string(i) + ".db");
    ASSERT_EQ(DatabaseBackup::Write(database, copy), "");
    EXPECT_EQ(Scalar(copy, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(Scalar(copy, "SELECT (SELECT count(*) FROM Height) = (SELECT count(*) FROM Weight)"), "1");
    EXPECT_NE(Scalar(copy, "SELECT count(*) FROM Weight"), "0");
    EXPECT_FALSE(std::filesystem::exists(copy + ".part"));
  }
  stop = true;
  writer.join();
}

TEST(DatabaseBackupTest, BackupOfMissingDatabaseWritesNothing) {
  TempDir dir;
  EXPECT_NE(DatabaseBackup::Write(dir / "none.db", dir / "copy.db"), "");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

TEST(DatabaseBackupTest, RestorePutsTheBackupInPlaceAndKeepsTheOldData) {
  TempDir dir;
  const std::string database = MakeDatabase(dir, "data", "Old", 2);
  const std::string backup = MakeDatabase(dir, "other", "New", 3);
  const std::string keep = dir / "keep/pebblory-backup-2026-01-01-120000.db";
  ASSERT_EQ(DatabaseBackup::Restore(backup, database, keep), "");
  EXPECT_EQ(Scalar(database, "SELECT group_concat(baby_name) FROM baby_data"), "New 0,New 1,New 2");
  EXPECT_EQ(Scalar(keep, "SELECT group_concat(baby_name) FROM baby_data"), "Old 0,Old 1");
  EXPECT_FALSE(std::filesystem::exists(database + ".restoring"));
}

TEST(DatabaseBackupTest, BadFilesAreRefusedAndChangeNothing) {
  TempDir dir;
  const std::string database = MakeDatabase(dir, "data", "Old", 2);
  const std::string good = MakeDatabase(dir, "other", "New", 1, 2000);
  const std::string goodBytes = ReadBytes(good);
  sqlite3* raw = nullptr;
  sqlite3_open((dir / "foreign.db").c_str(), &raw);
  sqlite3_exec(raw, "CREATE TABLE baby_data (_id INTEGER PRIMARY KEY, baby_name TEXT)", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  // The shipped tables, but the children's one replaced by a view.
  std::filesystem::copy_file(datatest::AssetDir() + "/default.db", dir / "view.db");
  sqlite3_open((dir / "view.db").c_str(), &raw);
  sqlite3_exec(raw, "DROP TABLE baby_data; CREATE VIEW baby_data AS SELECT 1 AS _id", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  // A page in the middle overwritten: the header is fine, the integrity check is not.
  std::string damaged = goodBytes;
  for (size_t i = 4096 * 3; i < 4096 * 4 && i < damaged.size(); ++i) damaged[i] = static_cast<char>(i * 7);

  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  const Case cases[] = {
      {"truncated", goodBytes.substr(0, goodBytes.size() / 2), "cannot"},
      {"not SQLite", "name,birth\nAna,2025-01-01\n", "not an SQLite database"},
      {"empty", "", "not an SQLite database"},
      {"damaged", damaged, "cannot be restored"},
      {"foreign tables", ReadBytes(dir / "foreign.db"), "has no table"},
      {"a view for a table", ReadBytes(dir / "view.db"), "has no table \"baby_data\""},
  };
  const std::string before = ReadBytes(database);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir / "candidate.db";
    WriteFile(file, c.bytes);
    const std::string keep = dir / "keep.db";
    const std::string problem = DatabaseBackup::Restore(file, database, keep);
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    EXPECT_EQ(ReadBytes(database), before);
    EXPECT_FALSE(std::filesystem::exists(keep));
    EXPECT_FALSE(std::filesystem::exists(database + ".restoring"));
  }
  EXPECT_NE(DatabaseBackup::Restore(dir / "absent.db", database, dir / "keep.db"), "");
  EXPECT_EQ(ReadBytes(database), before);
}

TEST(DatabaseBackupTest, BackupOfAnOlderSchemaIsRestoredAndOpened) {
  TempDir dir;
  const std::string database = MakeDatabase(dir, "data", "Old", 1);
  // An older data file: the shipped tables only, no measurement tables yet.
  const std::string old = dir / "old.db";
  std::filesystem::copy_file(datatest::AssetDir() + "/default.db", old);
  sqlite3* raw = nullptr;
  sqlite3_open(old.c_str(), &raw);
  sqlite3_exec(raw, "INSERT INTO baby_data (baby_name, birth_date, sex) VALUES ('Ioana', '02/01/2024', 'F')", nullptr,
               nullptr, nullptr);
  sqlite3_close(raw);
  ASSERT_EQ(DatabaseBackup::Restore(old, database, ""), "");
  DbApp app(dir / "data");
  ASSERT_TRUE(app.manager->IsUsable());
  EXPECT_EQ(app.Count("SELECT count(*) FROM baby_data WHERE baby_name = 'Ioana'"), 1);
  EXPECT_EQ(app.Count("SELECT count(*) FROM Height"), 0);
}

TEST(DatabaseBackupTest, DataManagerRestoresInPlaceAndReloads) {
  TempDir dir;
  const std::string backup = MakeDatabase(dir, "other", "New", 3);
  std::filesystem::create_directories(dir / "data");
  DbApp app(dir / "data");
  app.AddChild("Old");
  ASSERT_EQ(app.manager->RestoreFrom(backup, dir / "keep.db"), "");
  ASSERT_TRUE(app.manager->childs);
  EXPECT_EQ(app.manager->childs->Rows.size(), 3u);
  // A bad file leaves the open data working.
  WriteFile(dir / "bad.db", "not a database");
  EXPECT_NE(app.manager->RestoreFrom(dir / "bad.db", dir / "keep2.db"), "");
  EXPECT_EQ(app.Count("SELECT count(*) FROM baby_data"), 3);
  EXPECT_EQ(app.AddChild("After"), 4);
}

// The command-line restore (the same restore the app runs) killed at random moments, again
// and again: the working file is always whole and holds either the old children or the new
// ones, and once it holds the new ones the data it replaced is kept whole beside it.
TEST(DatabaseBackupTest, RestoreKilledAtAnyMomentLeavesOldOrNewData) {
  TempDir dir;
  const std::string database = MakeDatabase(dir, "data", "Old", 2, 3000);
  const std::string newer = MakeDatabase(dir, "newer", "New", 3, 3000);
  const std::string older = dir / "older.db";
  std::filesystem::copy_file(database, older);
  const std::string data = dir / "data";
  const std::string keep = dir / "keep";
  auto start = [&](const std::string& from) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDOUT_FILENO);
      ::execl(PEBBLORY_BINARY, PEBBLORY_BINARY, "--data-dir", data.c_str(), "--restore", from.c_str(), "--out",
              keep.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  };
  // How long a whole restore takes here: the kills fall anywhere in that span.
  const auto t0 = std::chrono::steady_clock::now();
  int status = 0;
  ::waitpid(start(older), &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);
  std::mt19937 rng(16);
  constexpr int kRuns = 100;
  int sawOld = 0, sawNew = 0, killed = 0, lost = 0;
  std::string before = "Old 0,Old 1";
  for (int round = 0; round < kRuns; ++round) {
    // Alternate the file restored so that every round has something to change.
    const pid_t pid = start(round % 2 ? older : newer);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % (span.count() * 6 / 5 + 1)));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    killed += WIFSIGNALED(status);
    ASSERT_EQ(Scalar(database, "PRAGMA integrity_check"), "ok") << "round " << round;
    const std::string names = Scalar(database, "SELECT group_concat(baby_name) FROM baby_data");
    ASSERT_TRUE(names == "Old 0,Old 1" || names == "New 0,New 1,New 2") << "round " << round << ": " << names;
    ASSERT_EQ(Scalar(database, "SELECT count(*) FROM Height"), names[0] == 'O' ? "6000" : "9000");
    (names[0] == 'O' ? sawOld : sawNew)++;
    // Switched: what was there is in the kept copy, whole.
    if (names != before) {
      const auto kept = BackupFolder(keep).List();
      lost += kept.empty() || Scalar(kept.front().path, "PRAGMA integrity_check") != "ok" ||
              Scalar(kept.front().path, "SELECT group_concat(baby_name) FROM baby_data") != before;
    }
    before = names;
  }
  std::printf(
      "restore killed %d times in %d runs: 0 corrupt, 0 mixed, %d lost (%d ended on the old data, %d on the new)\n",
      killed, kRuns, lost, sawOld, sawNew);
  EXPECT_EQ(lost, 0);
  // Both ends were seen, so some kills came before and some after the switch.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

// The app's own writes wait while a backup reads the file, instead of failing.
TEST(DatabaseBackupTest, AppWritesWaitForABackupInProgress) {
  TempDir dir;
  std::filesystem::create_directories(dir / "data");
  DbApp app(dir / "data");
  app.AddChild("Ana");
  // Another connection holds a read lock, as the online backup does while it copies.
  sqlite3* reader = nullptr;
  sqlite3_open_v2((dir / "data/game.db").c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM baby_data;", nullptr, nullptr, nullptr);
  std::thread release([reader] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  });
  EXPECT_NO_THROW(app.AddChild("Mia"));
  release.join();
  sqlite3_close_v2(reader);
  EXPECT_EQ(app.Count("SELECT count(*) FROM baby_data"), 2);
}

// Damaged data is what a backup is restored over most often: it is kept as it was, byte for
// byte, and the backup goes in.
TEST(DatabaseBackupTest, RestoreOverDamagedDataKeepsItsBytes) {
  TempDir dir;
  const std::string backup = MakeDatabase(dir, "other", "New", 1);
  std::filesystem::create_directories(dir / "data");
  const std::string database = dir / "data/game.db";
  WriteFile(database, "SQLite format 3" + std::string(1, '\0') + "garbage after the header");
  const std::string keep = dir / "keep.db";
  ASSERT_EQ(DatabaseBackup::Restore(backup, database, keep), "");
  EXPECT_EQ(Scalar(database, "SELECT group_concat(baby_name) FROM baby_data"), "New 0");
  EXPECT_EQ(ReadBytes(keep), "SQLite format 3" + std::string(1, '\0') + "garbage after the header");
}

// Damaged data cannot be opened; restoring a backup through the data manager brings the app
// back to work on it.
TEST(DatabaseBackupTest, DataManagerRestoresOverDataItCannotOpen) {
  TempDir dir;
  const std::string backup = MakeDatabase(dir, "other", "New", 2);
  std::filesystem::create_directories(dir / "data");
  WriteFile(dir / "data/game.db", std::string(4096, 'x'));
  DbApp app(dir / "data");
  ASSERT_FALSE(app.manager->IsUsable());
  ASSERT_EQ(app.manager->RestoreFrom(backup, dir / "keep.db"), "");
  EXPECT_TRUE(app.manager->IsUsable());
  ASSERT_TRUE(app.manager->childs);
  EXPECT_EQ(app.manager->childs->Rows.size(), 2u);
  EXPECT_EQ(ReadBytes(dir / "keep.db"), std::string(4096, 'x'));
}
