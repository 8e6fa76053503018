// SPDX-License-Identifier: Apache-2.0
// Frame times of the app's screens at 1080x1920 (the 720-unit canvas at 1.5 pixels per
// unit), measured while tours scroll, tap and type through them on the headless host.
//   pebblory_frames [--runs N] [--tour NAME] [--csv DIR]
// Each tour is a script in the tours folder; besides the usual automation commands it may use
//   seed-children N            add N children straight into the database file
//   seed-growth ROWS OTHERS    ROWS heights and ROWS weights for the first child, and OTHERS
//                              rows of each kind spread over other children
//   pause SECONDS              the wall clock runs on with no frame, as while a parent reads
//                              a screen before tapping (work on other threads goes on)
//   measure NAME / measure-end the frames in between form one line of the table
// The table gives, per section, the medians over the runs of: p50, p99 and max of the frame
// time (step and draw), the sum of the section's frames, and how many frames were redrawn.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/hosts/AppDescription.h"
#include "engine/hosts/CommandLine.h"
#include "engine/hosts/FrameStats.h"
#include "engine/hosts/HeadlessHost.h"
#include "engine/hosts/HostServices.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Theme.h"
#include "screens/AppScreens.h"
#include "ui/ScreenNames.h"

namespace fs = std::filesystem;

namespace {

using Result = ScriptRunner::Result;

struct Section {
  std::string name;
  std::vector<FrameStats::Sample> frames;
};

struct Figures {
  double p50 = 0, p99 = 0, max = 0, sum = 0, draws = 0, frames = 0;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
  return v[std::min(i, v.size() - 1)];
}

Figures Measure(const Section& s) {
  Figures f;
  std::vector<double> ms;
  for (const auto& frame : s.frames) {
    const double t = frame.TotalUs() / 1000.0;
    ms.push_back(t);
    f.sum += t;
    if (frame.pixels > 0) f.draws += 1;
  }
  f.frames = static_cast<double>(ms.size());
  f.p50 = Percentile(ms, 0.50);
  f.p99 = Percentile(ms, 0.99);
  f.max = Percentile(ms, 1.0);
  return f;
}

bool Exec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
  std::fprintf(stderr, "pebblory_frames: %s\n", message ? message : "sqlite error");
  sqlite3_free(message);
  return false;
}

// Rows written straight into the data folder's database, in one transaction.
bool Seed(const std::string& dbPath, const std::function<void(sqlite3*)>& body) {
  sqlite3* db = nullptr;
  if (sqlite3_open(dbPath.c_str(), &db) != SQLITE_OK) return false;
  Exec(db, "BEGIN");
  body(db);
  const bool ok = Exec(db, "COMMIT");
  sqlite3_close(db);
  return ok;
}

void SeedChildren(sqlite3* db, int count) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO baby_data (baby_name, birth_date, sex, height, weight, photo_path) "
                     "VALUES (?, ?, ?, 50.5, 3.4, 'default')",
                     -1, &st, nullptr);
  for (int i = 0; i < count; ++i) {
    const std::string name = "Child " + std::to_string(i + 1);
    char date[16];
    std::snprintf(date, sizeof date, "%02d/15/%d", 1 + i % 12, 2026 - i % 4);
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, date, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, i % 2 ? "M" : "F", -1, SQLITE_STATIC);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

// `rows` a kind for the first child over its first five years, and `others` a kind spread
// over 1,000 other child ids, as a large family's table holds them.
void SeedGrowth(sqlite3* db, int rows, int others) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> age(0, 1826);
  sqlite3_stmt* first = nullptr;
  sqlite3_prepare_v2(db, "SELECT MIN(_id) FROM baby_data", -1, &first, nullptr);
  int child = 1;
  if (sqlite3_step(first) == SQLITE_ROW) child = sqlite3_column_int(first, 0);
  sqlite3_finalize(first);
  for (const auto& [table, column, base, perDay] :
       {std::tuple{"Height", "height", 49.0, 0.034}, std::tuple{"Weight", "weight", 3.2, 0.0082}}) {
    const std::string sql = std::string("INSERT INTO ") + table + " (age," + column + ",baby_id) VALUES (?, ?, ?)";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    for (int i = 0; i < rows + others; ++i) {
      const int a = age(rng);
      sqlite3_bind_int(st, 1, a);
      sqlite3_bind_double(st, 2, base + a * perDay);
      sqlite3_bind_int(st, 3, i < rows ? child : child + 1 + i % 1000);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
  }
}

// One run of a tour on a fresh data folder; its sections in script order.
std::vector<Section> RunTour(const std::string& script, const std::string& csvPath) {
  const std::string folder = (fs::temp_directory_path() / ("pebblory-frames-" + std::to_string(::getpid()))).string();
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);

  CommandLine flags;
  flags.headless = true;
  flags.dataDir = folder;
  flags.lang = "en";
  flags.locale = "en_US";
  flags.today = "2026-12-23";
  const AppDescription app{"pebblory", "Pebblory", "", {"en", "ro"}};
  HostServices host = HostServices::Build(app, flags, PEBBLORY_BENCH_BINARY, true);
  std::vector<Section> sections;
  {
    World world(std::move(host.services), {720.0f, 1280.0f});
    CairoRenderer renderer(world.Files(), world.Log());
    renderer.SetBackground(Theme::background);
    renderer.SetPixelDensity(1.5f);
    world.SetRenderer(&renderer);
    world.SetInputHandler(std::make_unique<InputRouter>(world));
    RegisterAppScreens(world);
    world.LoadScreen(ScreenNames::start);

    FrameStats stats;
    std::string error;
    if (!csvPath.empty() && !stats.Open(csvPath, error)) std::cerr << "pebblory_frames: " << error << "\n";
    stats.KeepSamples(true);
    const char* shots = std::getenv("PEBBLORY_FRAMES_SHOTS");  // where a tour's `shot` writes
    HeadlessHost runner(world, host.virtualClock, shots && *shots ? shots : folder);
    runner.SetFrameStats(&stats, &renderer);
    runner.SetShotWriter([&](const std::string& path, std::string& shotError) {
      if (world.IsDirty() || renderer.PixelWidth() == 0) renderer.Render(world);
      return renderer.WritePng(path, shotError);
    });
    ScriptRunner tour(world);
    runner.AddCommands(tour);
    const std::string db = (fs::path(folder) / "game.db").string();
    bool measuring = false;
    tour.AddCommand("seed-children", [&](const std::vector<std::string>& args) {
      if (args.size() != 2) return Result{false, "usage: seed-children N"};
      const int n = std::atoi(args[1].c_str());
      return Result{Seed(db, [n](sqlite3* d) { SeedChildren(d, n); }), "cannot seed " + db};
    });
    tour.AddCommand("pause", [](const std::vector<std::string>& args) {
      const double seconds = args.size() == 2 ? std::atof(args[1].c_str()) : -1.0;
      if (!(seconds >= 0.0 && seconds <= 10.0)) return Result{false, "usage: pause SECONDS (at most 10)"};
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      return Result{};
    });
    tour.AddCommand("seed-growth", [&](const std::vector<std::string>& args) {
      if (args.size() != 3) return Result{false, "usage: seed-growth ROWS OTHERS"};
      const int rows = std::atoi(args[1].c_str()), others = std::atoi(args[2].c_str());
      return Result{Seed(db, [=](sqlite3* d) { SeedGrowth(d, rows, others); }), "cannot seed " + db};
    });
    tour.AddCommand("measure", [&](const std::vector<std::string>& args) {
      if (args.size() != 2) return Result{false, "usage: measure NAME"};
      stats.ClearSamples();
      sections.push_back({args[1], {}});
      measuring = true;
      return Result{};
    });
    tour.AddCommand("measure-end", [&](const std::vector<std::string>&) {
      if (!measuring) return Result{false, "measure-end without measure"};
      sections.back().frames = stats.Samples();
      measuring = false;
      return Result{};
    });
    tour.LoadText(script, "tour");
    if (runner.Run(tour) != 0) {
      std::cerr << "pebblory_frames: " << tour.Failure() << "\n";
      sections.clear();
    }
  }
  fs::remove_all(folder, ec);
  return sections;
}

std::string ReadFile(const fs::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return {};
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  std::fclose(f);
  return text;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("PEBBLORY_ASSETS", PEBBLORY_FRAMES_ASSETS, 0);  // the build's assets unless told otherwise
  int runs = 5;
  std::string only, csvDir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--tour" && i + 1 < argc) {
      only = argv[++i];
    } else if (a == "--csv" && i + 1 < argc) {
      csvDir = argv[++i];
    } else {
      std::cerr << "usage: pebblory_frames [--runs N] [--tour NAME] [--csv DIR]\n";
      return 2;
    }
  }
  std::vector<fs::path> tours;
  for (const auto& entry : fs::directory_iterator(PEBBLORY_FRAMES_TOURS))
    if (entry.path().extension() == ".pbs" && (only.empty() || entry.path().stem() == only))
      tours.push_back(entry.path());
  std::sort(tours.begin(), tours.end());
  if (tours.empty()) {
    std::cerr << "pebblory_frames: no tour found\n";
    return 2;
  }

  std::printf("%-24s %7s %6s %8s %8s %8s %9s\n", "section (ms)", "frames", "draws", "p50", "p99", "max", "sum");
  int failures = 0;
  for (const auto& path : tours) {
    const std::string script = ReadFile(path);
    std::vector<std::string> order;
    std::map<std::string, std::vector<Figures>> figures;
    for (int run = 0; run < runs; ++run) {
      const std::string csv =
          csvDir.empty() ? ""
                         : (fs::path(csvDir) / (path.stem().string() + "-" + std::to_string(run) + ".csv")).string();
      const std::vector<Section> sections = RunTour(script, csv);
      if (sections.empty()) {
        ++failures;
        std::fprintf(stderr, "pebblory_frames: tour %s failed\n", path.stem().c_str());
        break;
      }
      for (const auto& s : sections) {
        if (!figures.count(s.name)) order.push_back(s.name);
        figures[s.name].push_back(Measure(s));
      }
    }
    for (const auto& name : order) {
      auto median = [&](double Figures::*field) {
        std::vector<double> v;
        for (const auto& f : figures[name]) v.push_back(f.*field);
        return Median(v);
      };
      std::printf("%-24s %7.0f %6.0f %8.2f %8.2f %8.2f %9.2f\n", name.c_str(), median(&Figures::frames),
                  median(&Figures::draws), median(&Figures::p50), median(&Figures::p99), median(&Figures::max),
                  median(&Figures::sum));
    }
    std::fflush(stdout);
  }
  return failures ? 1 : 0;
}
