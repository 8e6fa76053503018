// SPDX-License-Identifier: Apache-2.0
// The growth screen of a five-year-old with 18,000 height and 18,000 weight rows, drawn at
// 1080x1920: building its charts (rows read, curve, WHO bands, dots, nodes), redrawing the height
// chart, and loading the screen until its first frame is drawn. Frame costs are reported
// also as a share of one 60 Hz frame (16.7 ms). Without the WHO tables in the build's assets
// the charts have no bands; the label says so.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/Theme.h"
#include "growth/ChartReadAhead.h"
#include "growth/GrowthService.h"
#include "i18n/LanguageManager.h"
#include "screens/GrowthScreen.h"
#include "ui/ScreenNames.h"
#include "ui/SoundManager.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRows = 18000;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Rows typed straight into the file, as many a day as it takes, over the first five years.
void InsertRows(const std::string& path, int child) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "cannot open %s\n", path.c_str());
    std::exit(1);
  }
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> age(0, 1826);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (const auto& [table, column, base, perDay] :
       {std::tuple{"Height", "height", 49.0, 0.034}, std::tuple{"Weight", "weight", 3.2, 0.0082}}) {
    const std::string sql = std::string("INSERT INTO ") + table + " (age," + column + ",baby_id) VALUES (?, ?, ?)";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    for (int i = 0; i < kRows; ++i) {
      const int a = age(rng);
      sqlite3_bind_int(st, 1, a);
      sqlite3_bind_double(st, 2, base + a * perDay);
      sqlite3_bind_int(st, 3, child);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The start screen's services on a fresh data folder, and the current child with its rows.
struct App {
  std::string folder;
  std::unique_ptr<World> world;
  std::unique_ptr<CairoRenderer> renderer;

  App() {
    folder = (fs::temp_directory_path() / ("pebblory-growthbench-" + std::to_string(::getpid()))).string();
    fs::remove_all(folder);
    fs::create_directories(folder);
    Services s = Services::ForTests(folder);
    s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders(folder, PEBBLORY_BENCH_ASSET_DIR));
    world = std::make_unique<World>(std::move(s));
    Node& dataNode = world->Root().AddChild("DatabaseManager");
    dataNode.Add<SqliteManager>();
    DatabaseManager& data = dataNode.Add<DatabaseManager>();
    world->Root().AddChild("LanguageManager").Add<LanguageManager>();
    world->Root().AddChild("SoundManager").Add<SoundManager>();
    world->Root().AddChild("GrowthService").Add<GrowthService>();
    world->FlushActivation();
    if (!data.IsUsable()) {
      std::fprintf(stderr, "database unusable: %s\n", data.UnusableReason().c_str());
      std::exit(1);
    }
    int child = -1;
    data.AddChild("Ilinca", "03/10/2021", "F", "110", "18.3", "default", child);
    InsertRows(data.sqlManager->sqlDB->Path(), child);
    data.UpdateChilds();
    world->Prefs().SetInt("loadId", child);
    world->Prefs().SetString("babyName", "Ilinca");
    world->RegisterScreen(ScreenNames::growth, BuildGrowthScreen);
    world->RegisterScreen("BabyScreen", [](Node&) {});
    renderer = std::make_unique<CairoRenderer>(world->Files(), world->Log());
    renderer->SetPixelDensity(1.5f);  // 720 x 1280 canvas units at 1080 x 1920 pixels
    renderer->SetBackground(Theme::background);
  }
  ~App() {
    world.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  bool HasBands() const { return GrowthService::instance && GrowthService::instance->Reference().Loaded(); }
  // Loads the screen and steps until the height chart's marker is placed (its plot done).
  void Load() {
    world->LoadScreen(ScreenNames::growth);
    for (int i = 0; i < 10 && !world->Root().Find("marker"); ++i) world->Step(kFrame);
  }
  // The dots the height chart draws: one per measurement at least 4 units from the others.
  double Dots() const {
    Node* chart = world->Root().Find("height-chart");
    const Node* points = chart ? chart->Find("points") : nullptr;
    return points ? static_cast<double>(points->ChildCount()) : 0.0;
  }
  void Leave() {
    world->LoadScreen("BabyScreen");
    world->Step(kFrame);
  }
};

// The timed seconds per iteration over the seconds of one 60 Hz frame.
void FrameShare(benchmark::State& state, double seconds) {
  if (state.iterations() > 0)
    state.counters["of_16.7ms"] = seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}

double Since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Label(benchmark::State& state, const App& app) {
  state.SetLabel(app.HasBands() ? "18000 samples + 5 WHO bands" : "18000 samples, no WHO bands (tables not installed)");
}

// Building the screen and both charts' nodes (the dots among them), the rows read and placed,
// nothing drawn.
void BM_GrowthChartBuild(benchmark::State& state) {
  App app;
  app.world->SetRenderer(nullptr);
  double seconds = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    app.Load();
    seconds += Since(t0);
    state.PauseTiming();
    if (!app.world->Root().Find("marker")) state.SkipWithError("the chart was not plotted");
    state.counters["dots"] = app.Dots();
    app.Leave();
    state.ResumeTiming();
  }
  Label(state, app);
  FrameShare(state, seconds);
}
BENCHMARK(BM_GrowthChartBuild)->Unit(benchmark::kMillisecond);

// A full redraw of the plotted height chart screen at 1080x1920, its dots included.
void BM_GrowthChartDraw(benchmark::State& state) {
  App app;
  app.world->SetRenderer(app.renderer.get());
  app.Load();
  for (int i = 0; i < 30; ++i) app.world->Step(kFrame);  // past any fades
  double seconds = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    app.world->MarkDirty();
    app.world->Step(kFrame);
    seconds += Since(t0);
  }
  Label(state, app);
  FrameShare(state, seconds);
  // The pixels one redraw drew (the whole 1080x1920 image: the chart card's are copied).
  state.counters["drawn_px"] = static_cast<double>(app.renderer->LastDrawnPixels());
  state.counters["dots"] = app.Dots();
}
BENCHMARK(BM_GrowthChartDraw)->Unit(benchmark::kMillisecond);

// From LoadScreen("Growth") until its first frame is drawn at 1080x1920.
void BM_GrowthScreenLoad(benchmark::State& state) {
  App app;
  app.world->SetRenderer(app.renderer.get());
  double seconds = 0.0;
  for (auto _ : state) {
    const uint64_t drawn = app.world->DrawCount();
    const auto t0 = std::chrono::steady_clock::now();
    app.world->LoadScreen(ScreenNames::growth);
    for (int i = 0; i < 10 && app.world->DrawCount() == drawn; ++i) app.world->Step(kFrame);
    seconds += Since(t0);
    state.PauseTiming();
    if (app.world->DrawCount() == drawn) state.SkipWithError("no frame was drawn");
    app.Leave();
    state.ResumeTiming();
  }
  Label(state, app);
  FrameShare(state, seconds);
}
BENCHMARK(BM_GrowthScreenLoad)->Unit(benchmark::kMillisecond);

// The idle frames after the first that ready the weight chart while the height chart is shown
// (its rows read, its nodes built, its texts laid out, its kept image drawn), until switching
// to it only shows it: the longest of them, and how many there were. Each idle frame waits a
// little for the rows read on a worker thread, which a paced window spends waiting anyway.
void BM_GrowthReadAhead(benchmark::State& state) {
  App app;
  app.world->SetRenderer(app.renderer.get());
  double longest = 0.0, frames = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    app.world->LoadScreen(ScreenNames::growth);
    const uint64_t drawn = app.world->DrawCount();
    for (int i = 0; i < 10 && app.world->DrawCount() == drawn; ++i) app.world->Step(kFrame);
    const ChartReadAhead* ahead = app.world->FindElement<ChartReadAhead>();
    state.ResumeTiming();
    double slowest = 0.0;
    int count = 0;
    for (; ahead && !ahead->Done() && count < 600; ++count) {
      const auto t0 = std::chrono::steady_clock::now();
      app.world->Step(kFrame);
      slowest = std::max(slowest, Since(t0));
    }
    state.PauseTiming();
    if (!ahead || !ahead->Done()) state.SkipWithError("the weight chart was not readied");
    longest += slowest;
    frames += count;
    app.Leave();
    state.ResumeTiming();
  }
  Label(state, app);
  if (state.iterations() > 0) {
    state.counters["longest_ms"] = longest / static_cast<double>(state.iterations()) * 1e3;
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
  }
}
BENCHMARK(BM_GrowthReadAhead)->Unit(benchmark::kMillisecond);

}  // namespace
