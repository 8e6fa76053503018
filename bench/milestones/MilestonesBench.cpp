// SPDX-License-Identifier: Apache-2.0
// The milestone screen with a child who has reached every milestone: building it (every batch
// of month rows, each with its percentage and milestone rows), and the frames while a month
// opens and the list scrolls to it, drawn at 1080x1920.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "i18n/LanguageManager.h"
#include "milestones/GenerateCategories.h"
#include "milestones/ScrollContentExpandable.h"
#include "milestones/ToggleClick.h"
#include "screens/MilestonesScreen.h"
#include "ui/SoundManager.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::string AssetFolder() {
  if (const char* env = std::getenv("PEBBLORY_ASSETS")) return env;
  return (fs::read_symlink("/proc/self/exe").parent_path() / "assets").string();
}

// The app's services on a fresh data folder and one child with every milestone reached.
struct App {
  std::string folder;
  std::unique_ptr<World> world;
  std::unique_ptr<CairoRenderer> renderer;

  App() {
    folder = (fs::temp_directory_path() / ("pebblory-msbench-" + std::to_string(::getpid()))).string();
    fs::remove_all(folder);
    fs::create_directories(folder);
    Services s = Services::ForTests(folder);
    s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders(folder, AssetFolder()));
    world = std::make_unique<World>(std::move(s));
    Node& services = world->Root().AddChild("Services");
    services.Add<SqliteManager>();
    DatabaseManager& data = services.Add<DatabaseManager>();
    services.Add<LanguageManager>();
    services.Add<SoundManager>();
    world->FlushActivation();
    if (!data.IsUsable()) {
      std::fprintf(stderr, "database unusable: %s\n", data.UnusableReason().c_str());
      std::exit(1);
    }
    int child = -1;
    data.AddChild("Ana", "03/01/2021", "F", "50", "3.4", "default", child);
    for (const ResultRowPtr& row : data.milestones->Rows)
      data.AddAchievement(std::to_string(row->GetInt("_id")), std::to_string(child), "1", "03/05/2024");
    world->Prefs().SetInt("loadId", child);
    world->Prefs().SetString("babyName", "Ana");
    data.UpdateAchieved(std::to_string(child));
    world->RegisterScreen("Milestones", BuildMilestonesScreen);
    world->RegisterScreen("BabyScreen", [](Node&) {});
  }
  ~App() {
    world.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  void Draw(float density) {
    renderer = std::make_unique<CairoRenderer>(world->Files(), world->Log());
    renderer->SetPixelDensity(density);
    world->SetRenderer(renderer.get());
  }
  // Loads the screen and runs frames until every month row and its milestone rows are made.
  void Build() {
    world->LoadScreen("Milestones");
    world->Step(kFrame);
    auto* builder = world->FindElement<GenerateCategories>();
    while (builder && !builder->Done()) world->Step(kFrame);
    world->Step(kFrame);  // the last month's milestone rows are stacked
  }
};

void BM_BuildMilestoneScreen(benchmark::State& state) {
  App app;
  for (auto _ : state) {
    app.Build();
    state.PauseTiming();
    app.world->LoadScreen("BabyScreen");
    app.world->Step(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildMilestoneScreen)->Unit(benchmark::kMillisecond);

// Each iteration opens month 2 of a freshly built, drawn screen and runs the frames of the
// scroll until the month is pinned; the iteration's time is its slowest frame.
void BM_OpenMonthWorstFrame(benchmark::State& state) {
  App app;
  app.Draw(1.5f);  // 720 x 1280 canvas units at 1080 x 1920 pixels
  double worst = 0.0;
  for (auto _ : state) {
    app.Build();
    app.world->Step(kFrame);
    auto* list = app.world->FindElement<ScrollContentExpandable>();
    ToggleClick* toggle = list->Row(2)->Get<ToggleClick>();
    double slowest = 0.0;
    auto t0 = std::chrono::steady_clock::now();
    toggle->OnClick();
    for (int frame = 0; frame < 40 && (frame < 2 || list->InTransition() || frame < 20); ++frame) {
      app.world->Step(kFrame);
      const auto t1 = std::chrono::steady_clock::now();
      slowest = std::max(slowest, std::chrono::duration<double>(t1 - t0).count());
      t0 = t1;
    }
    state.SetIterationTime(slowest);
    worst = std::max(worst, slowest);
  }
  state.counters["worst_ms"] = worst * 1000.0;
  state.counters["worst_of_16.7ms"] = worst / (1.0 / 60.0);
}
BENCHMARK(BM_OpenMonthWorstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
