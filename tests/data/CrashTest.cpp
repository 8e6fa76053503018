// SPDX-License-Identifier: Apache-2.0
// A child process runs the data manager's writes and is killed at random points; the file
// it leaves must be whole, hold every write that returned, and no orphaned rows.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "DataTestSupport.h"

using datatest::DbApp;
using datatest::TempDir;

namespace {

// One record through the pipe, written when an operation has returned (small enough for
// an atomic pipe write).
struct Report {
  char kind;  // 'C' child added, 'H' first measures, 'A' achievement, 'R' child removed
  int32_t child;
  int32_t milestone;
};

[[noreturn]] void RunChild(const std::string& data, int fd, unsigned seed) {
  {
    DbApp app(data);
    DatabaseManager& m = *app.manager;
    std::mt19937 rng(seed);
    std::vector<int> alive;
    auto send = [&](char kind, int child, int milestone) {
      Report r{kind, child, milestone};
      if (::write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) ::_exit(3);
    };
    for (int op = 0; op < 1000; ++op) {
      const int pick = static_cast<int>(rng() % 10);
      if (alive.empty() || pick < 3) {
        int id = -1;
        m.AddChild("child " + std::to_string(op), "01/15/2026", "M", "50", "3.5", "default", id);
        alive.push_back(id);
        send('C', id, 0);
      } else if (pick < 5) {
        const int id = alive[rng() % alive.size()];
        m.AddFirstHeightWeight("01/15/2026", "51", "3.7", id);
        send('H', id, 0);
      } else if (pick < 8) {
        const int id = alive[rng() % alive.size()];
        const int milestone = 1 + static_cast<int>(rng() % 100);
        m.AddAchievement(std::to_string(milestone), std::to_string(id), "1", "03/01/2026");
        send('A', id, milestone);
      } else {
        const size_t at = rng() % alive.size();
        const int id = alive[at];
        alive.erase(alive.begin() + static_cast<long>(at));
        m.RemoveBaby(std::to_string(id));
        send('R', id, 0);
      }
    }
  }
  ::_exit(0);
}

int Count(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) return -1;
  int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
  sqlite3_finalize(s);
  return n;
}

TEST(DataCrash, AKilledWriterLeavesAWholeFileWithEveryReturnedWrite) {
  TempDir data;
  std::mt19937 rng(20260315);
  constexpr int kRuns = 32;
  // What the reports said, over all runs: the file accumulates across crashes.
  std::set<int> added, removed, measured;
  std::map<std::pair<int, int>, int> achievements;
  int killedMidway = 0;
  for (int run = 0; run < kRuns; ++run) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      RunChild(data.path, fds[1], static_cast<unsigned>(run * 7919 + 1));
    }
    ::close(fds[1]);
    // Let it return some operations, then kill it a moment later, mid-statement or between.
    const int killAfter = static_cast<int>(rng() % 300);
    int seen = 0;
    Report r;
    while (seen < killAfter && ::read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) {
      ++seen;
      switch (r.kind) {
        case 'C':
          added.insert(r.child);
          break;
        case 'H':
          measured.insert(r.child);
          break;
        case 'A':
          ++achievements[{r.child, r.milestone}];
          break;
        case 'R':
          removed.insert(r.child);
          break;
      }
    }
    ::usleep(static_cast<useconds_t>(rng() % 3000));
    ::kill(pid, SIGKILL);
    // Reports already in the pipe came from operations that returned.
    while (::read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) {
      switch (r.kind) {
        case 'C':
          added.insert(r.child);
          break;
        case 'H':
          measured.insert(r.child);
          break;
        case 'A':
          ++achievements[{r.child, r.milestone}];
          break;
        case 'R':
          removed.insert(r.child);
          break;
      }
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
      ++killedMidway;
    else
      ASSERT_EQ(WEXITSTATUS(status), 0) << "run " << run;

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((data / "game.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok") << "run " << run;
    sqlite3_finalize(s);
    for (int id : added) {
      if (removed.count(id)) continue;
      // Not reported removed: it may be the removal the kill interrupted, but then all of
      // it is gone; otherwise it is there with everything reported.
      const int row = Count(db, "SELECT count(*) FROM baby_data WHERE _id = " + std::to_string(id));
      if (row == 0) {
        EXPECT_EQ(Count(db, "SELECT count(*) FROM Height WHERE baby_id = " + std::to_string(id)), 0);
        continue;
      }
      EXPECT_EQ(row, 1) << "run " << run << " child " << id;
      if (measured.count(id)) {
        EXPECT_GE(Count(db, "SELECT count(*) FROM Height WHERE baby_id = " + std::to_string(id)), 1) << id;
        EXPECT_GE(Count(db, "SELECT count(*) FROM Weight WHERE baby_id = " + std::to_string(id)), 1) << id;
      }
    }
    for (const auto& [key, n] : achievements) {
      if (removed.count(key.first)) continue;
      const int have = Count(db, "SELECT count(*) FROM baby_milestones WHERE baby = " + std::to_string(key.first) +
                                     " AND dev_milestone = " + std::to_string(key.second));
      const int row = Count(db, "SELECT count(*) FROM baby_data WHERE _id = " + std::to_string(key.first));
      if (row) {
        EXPECT_GE(have, n) << "run " << run;
      }
    }
    for (int id : removed) EXPECT_EQ(Count(db, "SELECT count(*) FROM baby_data WHERE _id = " + std::to_string(id)), 0);
    // Nothing belongs to a child that is gone.
    for (const char* orphan : {"SELECT count(*) FROM Height WHERE baby_id NOT IN (SELECT _id FROM baby_data)",
                               "SELECT count(*) FROM Weight WHERE baby_id NOT IN (SELECT _id FROM baby_data)",
                               "SELECT count(*) FROM baby_milestones WHERE baby NOT IN (SELECT _id FROM baby_data)"})
      EXPECT_EQ(Count(db, orphan), 0) << "run " << run << ": " << orphan;
    sqlite3_close(db);
  }
  EXPECT_GE(killedMidway, kRuns / 2);
  EXPECT_FALSE(added.empty());
}

}  // namespace

namespace {

// The add-child save, killed at random moments: a child is stored with its first height and
// weight or not at all, and every save that returned is there.
TEST(DataCrash, AKilledAddChildSaveLeavesAllOfItOrNone) {
  TempDir data;
  std::mt19937 rng(20261225);
  constexpr int kRuns = 201;
  std::set<int> returned;
  int killedMidway = 0, corrupt = 0, halfSaved = 0, lost = 0;
  for (int run = 0; run < kRuns; ++run) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      {
        DbApp app(data.path);
        for (int i = 0; i < 10000; ++i) {
          int id = -1;
          app.manager->AddChildWithFirstMeasurements("child", "01/15/2026", "F", "50", "3.5", "default", id);
          if (::write(fds[1], &id, sizeof id) != static_cast<ssize_t>(sizeof id)) ::_exit(3);
        }
      }
      ::_exit(0);
    }
    ::close(fds[1]);
    ::usleep(static_cast<useconds_t>(2000 + rng() % 40000));  // start-up, then some saves
    ::kill(pid, SIGKILL);
    int id = 0;
    while (::read(fds[0], &id, sizeof id) == static_cast<ssize_t>(sizeof id)) returned.insert(id);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    killedMidway += WIFSIGNALED(status);

    // Killed before the first start had put the file in place: nothing was stored yet.
    if (!std::filesystem::exists(data / "game.db")) {
      lost += static_cast<int>(returned.size());
      continue;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((data / "game.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    corrupt +=
        sqlite3_step(s) != SQLITE_ROW || std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) != "ok";
    sqlite3_finalize(s);
    // -1: killed while the first start made the tables, before any child could be added.
    halfSaved += std::max(0, Count(db,
                                   "SELECT count(*) FROM baby_data WHERE _id NOT IN (SELECT baby_id FROM Height) OR "
                                   "_id NOT IN (SELECT baby_id FROM Weight)"));
    halfSaved += std::max(0, Count(db, "SELECT count(*) FROM Height WHERE baby_id NOT IN (SELECT _id FROM baby_data)"));
    for (int child : returned)
      lost += Count(db, "SELECT count(*) FROM baby_data WHERE _id = " + std::to_string(child)) != 1;
    sqlite3_close(db);
    returned.clear();  // each run's saves are checked once, right after it
  }
  std::printf("add-child save killed %d times in %d runs: %d corrupt, %d half-saved, %d lost\n", killedMidway, kRuns,
              corrupt, halfSaved, lost);
  EXPECT_EQ(corrupt, 0);
  EXPECT_EQ(halfSaved, 0);
  EXPECT_EQ(lost, 0);
  EXPECT_GE(killedMidway, kRuns * 9 / 10);
}

}  // namespace

namespace {

// A measurement edit, killed at random moments. Each of a child's rows moves between two
// days of its own, its value naming the edit that put it there (50 + generation / 1024, even
// generations on the first day): a row whose day and value come from different edits is
// half-saved; one older than the last edit that returned has lost it. The child's current
// height follows its newest row in the same transaction.
TEST(DataCrash, AKilledMeasurementEditLeavesTheOldValueOrTheNew) {
  TempDir data;
  constexpr int kRows = 20;
  constexpr int kRuns = 120;
  auto dayOf = [](int row, int generation) { return 10 + 2 * row + generation % 2; };
  auto valueOf = [](int generation) { return 50.0 + generation / 1024.0; };
  int child = -1;
  std::vector<int32_t> ids;
  {
    DbApp app(data.path);
    child = app.AddChild("Ana", "01/15/2026");
    MeasurementList list = app.manager->Measurements(child, MeasureKind::kHeight);
    for (int r = 0; r < kRows; ++r) list.Add(dayOf(r, 0), valueOf(0));
    for (const Measurement& m : list.Newest()) ids.insert(ids.begin(), m.id);  // oldest day first
  }
  ASSERT_EQ(ids.size(), static_cast<size_t>(kRows));
  std::vector<int> reported(kRows, 0);  // the last generation of each row that returned
  std::mt19937 rng(20261226);
  int killedMidway = 0, corrupt = 0, halfSaved = 0, lost = 0, edits = 0;
  for (int run = 0; run < kRuns; ++run) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const unsigned seed = static_cast<unsigned>(rng());
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      {
        DbApp app(data.path);
        std::mt19937 pick(seed);
        MeasurementList list = app.manager->Measurements(child, MeasureKind::kHeight);
        std::vector<int> generation(kRows);
        for (const Measurement& m : list.Newest())
          for (int r = 0; r < kRows; ++r)
            if (ids[r] == m.id) generation[r] = static_cast<int>(std::lround((m.value - 50.0) * 1024.0));
        // Ready: the kill is timed from here, so that a slow start (a sanitizer, a busy
        // machine) still leaves time for edits.
        const int32_t ready[2] = {-1, 0};
        if (::write(fds[1], ready, sizeof ready) != static_cast<ssize_t>(sizeof ready)) ::_exit(3);
        for (int i = 0; i < 100000; ++i) {
          const int r = static_cast<int>(pick() % kRows);
          const int next = generation[r] + 1;
          list.Edit(ids[r], dayOf(r, next), valueOf(next));
          generation[r] = next;
          const int32_t done[2] = {r, next};
          if (::write(fds[1], done, sizeof done) != static_cast<ssize_t>(sizeof done)) ::_exit(3);
        }
      }
      ::_exit(0);
    }
    ::close(fds[1]);
    int32_t done[2];
    const bool ready = ::read(fds[0], done, sizeof done) == static_cast<ssize_t>(sizeof done) && done[0] < 0;
    ::usleep(static_cast<useconds_t>(500 + rng() % 30000));  // some edits
    ::kill(pid, SIGKILL);
    while (ready && ::read(fds[0], done, sizeof done) == static_cast<ssize_t>(sizeof done)) {
      reported[done[0]] = std::max(reported[done[0]], done[1]);
      ++edits;
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    killedMidway += WIFSIGNALED(status);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((data / "game.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
    corrupt +=
        sqlite3_step(s) != SQLITE_ROW || std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) != "ok";
    sqlite3_finalize(s);
    for (int r = 0; r < kRows; ++r) {
      sqlite3_prepare_v2(db, "SELECT age, height FROM Height WHERE _id = ?", -1, &s, nullptr);
      sqlite3_bind_int(s, 1, ids[r]);
      if (sqlite3_step(s) != SQLITE_ROW) {
        ++lost;
      } else {
        const int generation = static_cast<int>(std::lround((sqlite3_column_double(s, 1) - 50.0) * 1024.0));
        halfSaved += sqlite3_column_int(s, 0) != dayOf(r, generation);
        // The stored edit is the last one that returned, or the one the kill interrupted.
        lost += generation < reported[r] || generation > reported[r] + 1;
        reported[r] = generation;
      }
      sqlite3_finalize(s);
    }
    // The current value is the newest row's, never one edit behind it.
    const int newest =
        Count(db, "SELECT CAST(height * 1024 AS INTEGER) FROM Height WHERE baby_id = " + std::to_string(child) +
                      " ORDER BY age DESC LIMIT 1");
    halfSaved += Count(db, "SELECT CAST(height * 1024 AS INTEGER) FROM baby_data WHERE _id = " +
                               std::to_string(child)) != newest;
    halfSaved += Count(db, "SELECT count(*) FROM Height") != kRows;
    sqlite3_close(db);
  }
  std::printf("measurement edit killed %d times in %d runs (%d edits returned): %d corrupt, %d half-saved, %d lost\n",
              killedMidway, kRuns, edits, corrupt, halfSaved, lost);
  EXPECT_EQ(corrupt, 0);
  EXPECT_EQ(halfSaved, 0);
  EXPECT_EQ(lost, 0);
  EXPECT_GE(killedMidway, kRuns * 9 / 10);
  EXPECT_GT(edits, kRuns);
}

}  // namespace
