// SPDX-License-Identifier: Apache-2.0
// The data manager's loads and writes on a large family: 1,000 children, 100,000
// measurements (50,000 heights, 50,000 weights) and 20,000 achievements, against raw SQLite
// prepared statements reading the same rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/Services.h"

namespace fs = std::filesystem;

namespace {

// Compares the data manager's loads with plain SQLite reads of the same rows, and times its
// writes. One Family, built on first use, holds the world, the manager and a second connection to
// the same database file. The manager benchmarks call its methods directly, while their raw
// counterparts prepare statements through Raw and drain them with ReadAll. The write benchmark
// adds to that shared database and is registered last here, so that the reads before it see the
// seeded row counts.
constexpr int kChildren = 1000;
constexpr int kMeasuresPerKind = 50000;
constexpr int kAchievements = 20000;

// Without the variable, falls back to an "assets" folder beside the running executable, found
// through Linux's /proc.
std::string AssetFolder() {
  if (const char* env = std::getenv("PEBBLORY_ASSETS")) return env;
  return (fs::read_symlink("/proc/self/exe").parent_path() / "assets").string();
}

void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The world with the database service on a populated working copy; made once.
struct Family {
  std::string folder;
  std::unique_ptr<World> world;
  DatabaseManager* manager = nullptr;
  sqlite3* raw = nullptr;

  Family() {
    // The process id keeps two runs at the same time out of each other's folder.
    folder = (fs::temp_directory_path() / ("pebblory-bench-" + std::to_string(::getpid()))).string();
    fs::remove_all(folder);
    fs::create_directories(folder);
    Services s = Services::ForTests(folder);
    // Must be replaced before the services are moved into the world on the next line.
    s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders(folder, AssetFolder()));
    world = std::make_unique<World>(std::move(s));
    Node& node = world->Root().AddChild("Database");
    node.Add<SqliteManager>();
    manager = &node.Add<DatabaseManager>();
    world->FlushActivation();
    if (!manager->IsUsable()) {
      std::fprintf(stderr, "database unusable: %s\n", manager->UnusableReason().c_str());
      std::exit(1);
    }
    // The family lives until the program ends, but its manager is only ever reached through
    // `manager`: it must not stay the app-wide instance, or every later benchmark's world
    // would find it registered and lose its own data manager.
    DatabaseManager::instance = {};
    // Opened after the manager is found usable, because the inserts below create no tables and
    // rely on those already in the file.
    sqlite3_open((fs::path(folder) / "game.db").c_str(), &raw);
    // One transaction for all 121,000 inserts; otherwise SQLite would commit each row on its own,
    // which is far slower.
    Exec(raw, "BEGIN");
    sqlite3_stmt* child = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO baby_data (baby_name, birth_date, sex, height, weight, photo_path) "
                       "VALUES (?, '01/15/2025', 'F', 70.5, 8.25, 'default')",
                       -1, &child, nullptr);
    for (int i = 0; i < kChildren; ++i) {
      const std::string name = "Child number " + std::to_string(i);
      // SQLITE_TRANSIENT makes SQLite copy the text, since name dies at the end of each pass.
      sqlite3_bind_text(child, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(child);
      sqlite3_reset(child);
    }
    sqlite3_finalize(child);
    for (const char* table : {"INSERT INTO Height (age, height, baby_id) VALUES (?, ?, ?)",
                              "INSERT INTO Weight (age, weight, baby_id) VALUES (?, ?, ?)"}) {
      sqlite3_stmt* m = nullptr;
      sqlite3_prepare_v2(raw, table, -1, &m, nullptr);
      for (int i = 0; i < kMeasuresPerKind; ++i) {
        // Integer division comes first, so age rises by 7 after each round of all children: i =
        // 2500 gives age 14, value 50.0 and child 501. Each child ends with 50 rows a kind, at
        // ages 0 to 343.
        sqlite3_bind_int(m, 1, i / kChildren * 7);
        sqlite3_bind_double(m, 2, 50.0 + i % 100 * 0.25);
        sqlite3_bind_int(m, 3, 1 + i % kChildren);
        sqlite3_step(m);
        sqlite3_reset(m);
      }
      sqlite3_finalize(m);
    }
    sqlite3_stmt* a = nullptr;
    // No column list, so the four values depend on the order of the table's columns.
    sqlite3_prepare_v2(raw, "INSERT INTO baby_milestones VALUES (?, ?, 1, '03/01/2026')", -1, &a, nullptr);
    for (int i = 0; i < kAchievements; ++i) {
      // The two cycles of 116 and 1000 first line up again after 29,000 rows, so no milestone and
      // child pair repeats within these 20,000: i = 1500 gives milestone 109 for child 501.
      sqlite3_bind_int(a, 1, 1 + i % 116);
      sqlite3_bind_int(a, 2, 1 + i % kChildren);
      sqlite3_step(a);
      sqlite3_reset(a);
    }
    sqlite3_finalize(a);
    Exec(raw, "COMMIT");
  }
  ~Family() {
    // Both connections are let go before the folder is removed. The error code overload keeps a
    // failed removal from throwing out of the destructor.
    sqlite3_close(raw);
    world.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

// A function-local static, so the seeding runs at the first call. The benchmarks call this before
// their loops, which keeps it out of the timings.
Family& TheFamily() {
  static Family family;
  return family;
}

// Reads every row of a prepared statement the way a result table holds it.
size_t ReadAll(sqlite3_stmt* s, std::string& text) {
  // Counts each column of each row, NULLs and blobs included, though only numbers and text are
  // fetched.
  size_t values = 0;
  double sum = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    const int n = sqlite3_column_count(s);
    for (int i = 0; i < n; ++i, ++values) {
      switch (sqlite3_column_type(s, i)) {
        case SQLITE_INTEGER:
          sum += sqlite3_column_int(s, i);
          break;
        case SQLITE_FLOAT:
          sum += sqlite3_column_double(s, i);
          break;
        case SQLITE_TEXT:
          // SQLite's text pointer does not outlive the next step, so the bytes are copied. The
          // caller's string is reused to avoid an allocation per value.
          text.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                      static_cast<size_t>(sqlite3_column_bytes(s, i)));
          break;
        default:
          break;
      }
    }
  }
  // Makes the statement ready for the next iteration. A reset keeps bound parameters, so they need
  // binding only once.
  sqlite3_reset(s);
  // Keeps the compiler from dropping the numeric reads, whose sum is otherwise unused.
  benchmark::DoNotOptimize(sum);
  return values;
}

// Prepares its statements once, outside the timed loop, and finalizes them when the benchmark
// returns. That comes before Family closes the connection, as sqlite3_close requires.
struct Raw {
  std::vector<sqlite3_stmt*> statements;
  Raw(sqlite3* db, std::initializer_list<const char*> sql) {
    for (const char* q : sql) {
      sqlite3_stmt* s = nullptr;
      sqlite3_prepare_v2(db, q, -1, &s, nullptr);
      statements.push_back(s);
    }
  }
  ~Raw() {
    for (auto* s : statements) sqlite3_finalize(s);
  }
};

void BM_UpdateUsualDatabases(benchmark::State& state) {
  DatabaseManager& m = *TheFamily().manager;
  for (auto _ : state) {
    m.UpdateUsualDatabases();
    benchmark::DoNotOptimize(m.achieved.get());
  }
  // Rows held after the last update, summed over the five tables.
  state.counters["rows"] =
      static_cast<double>(m.childs->Rows.size() + m.milestones->Rows.size() + m.categories->Rows.size() +
                          m.timeline->Rows.size() + m.achieved->Rows.size());
}
BENCHMARK(BM_UpdateUsualDatabases)->Unit(benchmark::kMicrosecond);

void BM_RawUsualSelections(benchmark::State& state) {
  Family& f = TheFamily();
  Raw raw(f.raw, {"SELECT * FROM baby_data", "SELECT * FROM dev_milestones", "SELECT * FROM dev_categories",
                  "SELECT * FROM timeline", "SELECT * FROM baby_milestones WHERE baby = ?"});
  // Index 4 is the one query with a parameter; it selects the achievements of child 2.
  sqlite3_bind_int(raw.statements[4], 1, 2);
  std::string text;
  for (auto _ : state)
    for (auto* s : raw.statements) benchmark::DoNotOptimize(ReadAll(s, text));
}
BENCHMARK(BM_RawUsualSelections)->Unit(benchmark::kMicrosecond);

void BM_UpdateChilds(benchmark::State& state) {
  DatabaseManager& m = *TheFamily().manager;
  for (auto _ : state) {
    m.UpdateChilds();
    benchmark::DoNotOptimize(m.childs.get());
  }
}
BENCHMARK(BM_UpdateChilds)->Unit(benchmark::kMicrosecond);

void BM_RawChilds(benchmark::State& state) {
  Raw raw(TheFamily().raw, {"SELECT * FROM baby_data"});
  std::string text;
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(raw.statements[0], text));
}
BENCHMARK(BM_RawChilds)->Unit(benchmark::kMicrosecond);

// The load UpdateHeights starts with: every "Height" row of every child.
void BM_LoadAllHeights(benchmark::State& state) {
  DatabaseManager& m = *TheFamily().manager;
  for (auto _ : state) benchmark::DoNotOptimize(m.sqlManager->SelectQuery("Height", "*", ""));
}
BENCHMARK(BM_LoadAllHeights)->Unit(benchmark::kMillisecond);

void BM_RawAllHeights(benchmark::State& state) {
  Raw raw(TheFamily().raw, {"SELECT * FROM Height"});
  std::string text;
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(raw.statements[0], text));
}
BENCHMARK(BM_RawAllHeights)->Unit(benchmark::kMillisecond);

void BM_AddChildAndFirstHeightWeight(benchmark::State& state) {
  DatabaseManager& m = *TheFamily().manager;
  for (auto _ : state) {
    // AddChild fills this in, and the first measurements are then stored under it. Each iteration
    // leaves its rows behind, so the tables grow while this runs.
    int id = -1;
    m.AddChild("New child", "01/15/2026", "M", "50.5", "3.4", "default", id);
    m.AddFirstHeightWeight("01/15/2026", "50.5", "3.4", id);
  }
}
BENCHMARK(BM_AddChildAndFirstHeightWeight)->Unit(benchmark::kMicrosecond);

}  // namespace
