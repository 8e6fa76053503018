// SPDX-License-Identifier: Apache-2.0
// "Main" with 200 stored children: rebuilding the list, and a frame while scrolling it at
// 1080x1920 (the 720-unit canvas at 1.5 pixels per unit). Run with PEBBLORY_ASSETS set to
// the built asset folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "children/ChildSpawner.h"
#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/ScrollView.h"
#include "i18n/LanguageManager.h"
#include "screens/AppScreens.h"

namespace {

// Times the child list of the Main screen in a world that starts from an emptied folder. The
// fixture registers the screens and data elements, stores the children through DatabaseManager and
// then loads Main. Each benchmark builds its own fixture, looks up the element it drives and stops
// with an error if that is not there. One times the rebuild of the rows alone, the other whole
// frames with a renderer attached.
struct MainWith200 {
  std::string folder;
  std::unique_ptr<World> world;

  MainWith200() {
    folder = (std::filesystem::temp_directory_path() / "pebblory-bench-main").string();
    std::filesystem::remove_all(folder);
    world = std::make_unique<World>(Services::ForTests(folder), Vec2{720.0f, 1280.0f});
    RegisterAppScreens(*world);
    Node& data = world->Root().AddChild("DatabaseManager");
    data.Add<SqliteManager>();
    DatabaseManager& manager = data.Add<DatabaseManager>();
    world->Root().AddChild("LanguageManager").Add<LanguageManager>();
    world->FlushActivation();
    world->Prefs().SetInt("options_metric", 1);
    world->Prefs().SetInt("options_kg", 1);
    world->Prefs().SetInt("showedDisclaimer", 1);
    for (int i = 0; i < 200; ++i) {
      int id = -1;
      // i = 0 stores "Child 0" as "F", i = 1 stores "Child 1" as "M". The id is an output that
      // nothing here needs.
      manager.AddChild("Child " + std::to_string(i), "03/15/2025", i % 2 ? "M" : "F", "50", "3.5", "", id);
    }
    world->LoadScreen("Main");
    // These frames run before any timing, so work that loading leaves to the first frames is not
    // measured.
    for (int i = 0; i < 3; ++i) world->Step(1.0f / 60.0f);
  }
  ~MainWith200() {
    // The world goes first, so its database elements are gone before their folder is deleted.
    world.reset();
    std::filesystem::remove_all(folder);
  }
};

void BM_MainSpawn200Children(benchmark::State& state) {
  MainWith200 app;
  ChildSpawner* spawner = ChildSpawner::instance.Get();
  if (!spawner) {
    state.SkipWithError("no children list on Main");
    return;
  }
  for (auto _ : state) {
    spawner->Spawn();
    state.PauseTiming();
    app.world->Step(0.0f);  // frees the previous rows
    state.ResumeTiming();
  }
  state.counters["rows"] = spawner->size;
}
BENCHMARK(BM_MainSpawn200Children)->Unit(benchmark::kMillisecond);

void BM_MainScrollFrame1080x1920(benchmark::State& state) {
  MainWith200 app;
  CairoRenderer renderer(app.world->Files(), app.world->Log());
  renderer.SetPixelDensity(1.5f);
  app.world->SetRenderer(&renderer);
  Node* viewport = app.world->Root().Find("children-scroll");
  ScrollView* scroll = viewport ? viewport->Get<ScrollView>() : nullptr;
  if (!scroll) {
    state.SkipWithError("no scroll view on Main");
    return;
  }
  app.world->Step(1.0f / 60.0f);
  // Read only after the step above has run a frame with the renderer attached.
  const float max = scroll->MaxPosition();
  float position = 0.0f;
  for (auto _ : state) {
    position += 24.0f;  // a steady flick: 1440 units per second
    // Jumps back to the top at the end: with a max of 1000, 984 is followed by 1008, which becomes
    // 0.
    if (position > max) position = 0.0f;
    scroll->SetPosition(position);
    app.world->Step(1.0f / 60.0f);
  }
  state.counters["max_scroll"] = max;
  state.counters["pixels_wide"] = renderer.PixelWidth();
}
BENCHMARK(BM_MainScrollFrame1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace
