// SPDX-License-Identifier: Apache-2.0
// Frame costs of the widget gallery on a 1080x1920 image (density 1.5 on the 720x1280 canvas).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Theme.h"
#include "screens/AppScreens.h"
#include "screens/GalleryScreen.h"
#include "ui/ScreenNames.h"

namespace {

struct Gallery {
  explicit Gallery(int frames = 30) {
    ::setenv("PEBBLORY_ASSETS", PEBBLORY_BENCH_ASSET_DIR, 0);
    world = std::make_unique<World>(Services::ForTests());
    renderer = std::make_unique<CairoRenderer>(world->Files(), world->Log());
    renderer->SetPixelDensity(1.5f);
    renderer->SetBackground(Theme::background);
    world->SetRenderer(renderer.get());
    world->SetInputHandler(std::make_unique<InputRouter>(*world));
    RegisterAppScreens(*world);
    world->LoadScreen(ScreenNames::gallery);
    // By default past the start-up fades, so that nothing animates any more.
    for (int i = 0; i < frames; ++i) world->Step(1.0f / 60.0f);
  }
  std::unique_ptr<World> world;
  std::unique_ptr<CairoRenderer> renderer;
};

void BM_GalleryFullRedraw(benchmark::State& state) {
  Gallery g;
  for (auto _ : state) {
    g.world->MarkDirty();
    g.world->Step(1.0f / 60.0f);
  }
  state.counters["px"] = g.renderer->PixelWidth() * 10000.0 + g.renderer->PixelHeight();
}
BENCHMARK(BM_GalleryFullRedraw)->Unit(benchmark::kMillisecond);

void BM_GalleryIdleFrame(benchmark::State& state) {
  Gallery g;
  const uint64_t drawn = g.world->DrawCount();
  for (auto _ : state) g.world->Step(1.0f / 60.0f);
  if (g.world->DrawCount() != drawn) state.SkipWithError("an idle frame was drawn");
}
BENCHMARK(BM_GalleryIdleFrame)->Unit(benchmark::kMicrosecond);

// In one process: services, world, renderer, the gallery built and its first frame drawn.
void BM_GalleryFirstFrameInProcess(benchmark::State& state) {
  for (auto _ : state) {
    Gallery g(1);
    benchmark::DoNotOptimize(g.renderer->Pixels());
  }
}
BENCHMARK(BM_GalleryFirstFrameInProcess)->Unit(benchmark::kMillisecond);

// A fresh process from start to its first drawn gallery frame (and exit).
void BM_GalleryFirstFrameProcess(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "pebblory-bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "first.pbs") << "frames 1\n";
  const std::string command = std::string(PEBBLORY_BENCH_BINARY) + " --headless --screen gallery --script " +
                              (dir / "first.pbs").string() + " --data-dir " + (dir / "data").string() +
                              " > /dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("the app failed");
  }
}
BENCHMARK(BM_GalleryFirstFrameProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
