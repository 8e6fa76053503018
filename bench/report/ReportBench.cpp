// SPDX-License-Identifier: Apache-2.0
// The documents made from the stored data: a five-year-old's report with 3,600 measurements
// and every milestone marked (goal: 0.5 s), and a backup of a database of 100,000
// measurements (goal: 0.2 s).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/DatabaseBackup.h"
#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "growth/GrowthStandard.h"
#include "i18n/LanguageManager.h"
#include "report/ChildRecord.h"
#include "report/ChildReport.h"

namespace fs = std::filesystem;

namespace {

// The environment variable wins over the folder compiled in, and it counts as set even when its
// value is empty.
std::string AssetFolder() {
  if (const char* env = std::getenv("PEBBLORY_ASSETS")) return env;
  return PEBBLORY_BENCH_ASSET_DIR;
}

// Each call compiles its SQL text anew, so the larger fill in LargeFamily binds values to one
// prepared statement instead.
void Exec(sqlite3* db, const std::string& sql) { sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

// A data folder with the shipped database, the language service and `fill` run on it.
struct Data {
  std::string folder;
  std::unique_ptr<World> world;
  // Points into a node owned by world, so it is valid only until world is reset.
  DatabaseManager* manager = nullptr;

  // The services are activated before the file is opened a second time, because fill only inserts
  // rows and needs the tables to exist already.
  Data(const std::string& name, const std::function<void(sqlite3*)>& fill) {
    // The process id keeps two runs at the same time out of each other's folder.
    folder = (fs::temp_directory_path() / ("pebblory-bench-" + name + "-" + std::to_string(::getpid()))).string();
    fs::remove_all(folder);
    fs::create_directories(folder);
    Services s = Services::ForTests(folder);
    s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders(folder, AssetFolder()));
    world = std::make_unique<World>(std::move(s));
    Node& node = world->Root().AddChild("Services");
    node.Add<SqliteManager>();
    manager = &node.Add<DatabaseManager>();
    node.Add<LanguageManager>();
    world->FlushActivation();
    sqlite3* raw = nullptr;
    sqlite3_open((fs::path(folder) / "game.db").c_str(), &raw);
    // One transaction around the whole fill; otherwise SQLite would commit each of the thousands
    // of inserts on its own, which is far slower.
    Exec(raw, "BEGIN");
    fill(raw);
    Exec(raw, "COMMIT");
    sqlite3_close(raw);
  }
  ~Data() {
    // The world goes first, so its services are destroyed before their folder is deleted.
    world.reset();
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // destructor.
    fs::remove_all(folder, ec);
  }
  std::string Database() const { return (fs::path(folder) / "game.db").string(); }
};

// Born 2021-01-01, seen on 2026-01-01: a height and a weight every day for 1,800 days, and
// every milestone of the catalogue marked.
void FiveYearOld(sqlite3* db) {
  // The rows below refer to this child as id 1, so it has to be the first one inserted.
  Exec(db,
       "INSERT INTO baby_data (baby_name, birth_date, sex, height, weight, photo_path) "
       "VALUES ('Ana-Maria Țepeș', '01/01/2021', 'F', 49.5, 3.2, 'default')");
  // Two rows a day for 1,800 days give 3,600 measurements; the last day, 1799, stores a height of
  // about 112.5 and a weight of about 18.5.
  for (int day = 0; day < 1800; ++day) {
    Exec(db, "INSERT INTO Height (age, height, baby_id) VALUES (" + std::to_string(day) + ", " +
                 std::to_string(49.5 + day * 0.035) + ", 1)");
    Exec(db, "INSERT INTO Weight (age, weight, baby_id) VALUES (" + std::to_string(day) + ", " +
                 std::to_string(3.2 + day * 0.0085) + ", 1)");
  }
  // Selecting from the catalogue gives one row per milestone, whatever its length.
  Exec(db,
       "INSERT INTO baby_milestones (dev_milestone, baby, achieved, date_achieved) "
       "SELECT _id, 1, 1, '06/15/2023' FROM dev_milestones");
}

void BM_ReportFiveYearsOfMeasurements(benchmark::State& state) {
  Data data("report", FiveYearOld);
  RecordingLog log;
  const GrowthStandard who = GrowthStandard::FromAssets(data.world->Files(), log);
  SqliteManager* sql = data.manager->sqlManager.Get();
  const std::string out = (fs::path(data.folder) / "report.pdf").string();
  int pages = 0;
  for (auto _ : state) {
    // The child is read from the database in every iteration, so the time covers the queries as
    // well as the writing; the growth standard is loaded once, outside it.
    const auto children = ChildRecord::Load(*sql->sqlDB, who, "", 1);
    ChildReport::Settings settings;
    // A fixed day keeps the report the same whenever the benchmark runs.
    settings.today = {2026, 1, 1, 12};
    const std::string problem =
        ChildReport::Write(children.at(0), {}, settings, data.world->Numbers(), data.world->Files(), log, out, &pages);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
  }
  state.counters["pages"] = pages;
  // Written by hand to match FiveYearOld: change both together.
  state.counters["measurements"] = 3600;
}
BENCHMARK(BM_ReportFiveYearsOfMeasurements)->Unit(benchmark::kMillisecond);

// The whole command, from start-up to the written file, charts included.
void BM_ReportCommand(benchmark::State& state) {
  Data data("command", FiveYearOld);
  const std::string out = (fs::path(data.folder) / "command.pdf").string();
  // The single quotes keep a folder name with spaces as one shell argument.
  const std::string command = std::string(PEBBLORY_BENCH_BINARY) + " --data-dir '" + data.folder +
                              "' --today 2026-01-01 --report 1 --out '" + out + "' > /dev/null 2>&1";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("pebblory --report failed");
}
BENCHMARK(BM_ReportCommand)->Unit(benchmark::kMillisecond)->Iterations(5);

// 1,000 children with 50,000 heights and 50,000 weights.
void LargeFamily(sqlite3* db) {
  for (int i = 0; i < 1000; ++i)
    Exec(db, "INSERT INTO baby_data (baby_name, birth_date, sex, height, weight, photo_path) VALUES ('Child " +
                 std::to_string(i) + "', '01/15/2025', 'F', 70.5, 8.25, 'default')");
  for (const char* table : {"INSERT INTO Height (age, height, baby_id) VALUES (?, ?, ?)",
                            "INSERT INTO Weight (age, weight, baby_id) VALUES (?, ?, ?)"}) {
    sqlite3_stmt* m = nullptr;
    sqlite3_prepare_v2(db, table, -1, &m, nullptr);
    for (int i = 0; i < 50000; ++i) {
      // Integer division gives each block of 1,000 rows one age, and the remainder picks the
      // child, so every child gets 50 rows a week apart, from day 0 to day 343. Row 2345 is age
      // 14, value 61.25, child 346.
      sqlite3_bind_int(m, 1, i / 1000 * 7);
      sqlite3_bind_double(m, 2, 50.0 + i % 100 * 0.25);
      sqlite3_bind_int(m, 3, 1 + i % 1000);
      sqlite3_step(m);
      // A stepped statement must be reset before its parameters can be bound again.
      sqlite3_reset(m);
    }
    sqlite3_finalize(m);
  }
}

void BM_Backup100kMeasurements(benchmark::State& state) {
  Data data("backup", LargeFamily);
  const std::string target = (fs::path(data.folder) / "backup.db").string();
  for (auto _ : state) {
    state.PauseTiming();
    // Removed off the clock, so each backup starts without a target file and the deletion is not
    // measured.
    fs::remove(target);
    state.ResumeTiming();
    const std::string problem = DatabaseBackup::Write(data.Database(), target);
    if (!problem.empty()) state.SkipWithError(problem.c_str());
  }
  // Reads the file left by the last iteration, so it must come after the loop.
  state.counters["bytes"] = static_cast<double>(fs::file_size(target));
}
BENCHMARK(BM_Backup100kMeasurements)->Unit(benchmark::kMillisecond);

}  // namespace
