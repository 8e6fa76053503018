// SPDX-License-Identifier: Apache-2.0
// The costliest frames of the add-child form, a child's overview and the milestone screen at
// 1080x1920 (the 720x1280 canvas at 1.5 pixels per unit): the frame a tap opens each one with,
// and a whole redraw of what it then shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/hosts/FrameStats.h"
#include "engine/hosts/HeadlessHost.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Theme.h"
#include "screens/AppScreens.h"
#include "ui/ScreenNames.h"

namespace {

// The app on the start screen, past its wait, with one child added through the form.
struct App {
  App() {
    ::setenv("PEBBLORY_ASSETS", PEBBLORY_BENCH_ASSET_DIR, 0);
    Services services = Services::ForTests();
    auto* clock = dynamic_cast<FixedClock*>(services.clock.get());
    world = std::make_unique<World>(std::move(services));
    renderer = std::make_unique<CairoRenderer>(world->Files(), world->Log());
    renderer->SetBackground(Theme::background);
    renderer->SetPixelDensity(1.5f);
    world->SetRenderer(renderer.get());
    world->SetInputHandler(std::make_unique<InputRouter>(*world));
    RegisterAppScreens(*world);
    world->LoadScreen(ScreenNames::start);
    host = std::make_unique<HeadlessHost>(*world, clock, "");
    host->SetFrameStats(&stats, renderer.get());
    stats.KeepSamples(true);
    Run("wait 2.2\ntap #disclaimer-ok\nframes 4");
  }
  // Runs a script to its end; the slowest of its frames in seconds.
  double Run(const std::string& script) {
    stats.ClearSamples();
    ScriptRunner runner(*world);
    host->AddCommands(runner);
    runner.LoadText(script, "bench");
    if (host->Run(runner) != 0) {
      std::fprintf(stderr, "%s\n", runner.Failure().c_str());
      std::exit(1);
    }
    double slowest = 0.0;
    for (const FrameStats::Sample& s : stats.Samples()) slowest = std::max(slowest, s.TotalUs());
    return slowest / 1e6;
  }
  void AddChild() {
    Run("tap #add-child\nframes 4\ntap #child-name\ntype \"Ana\"\ntap #child-birth-date\nframes 2\n"
        "pick-date 2026-02-01\nframes 2\ntap #child-height\ntype \"50\"\ntap #child-weight\ntype \"3,4\"\n"
        "tap #child-save\nframes 20");
  }
  std::unique_ptr<World> world;
  std::unique_ptr<CairoRenderer> renderer;
  std::unique_ptr<HeadlessHost> host;
  FrameStats stats;
};

// Each iteration's time is the slowest frame of `open`; `close` runs untimed after it.
void SlowestFrame(benchmark::State& state, App& app, const std::string& open, const std::string& close) {
  for (auto _ : state) {
    state.SetIterationTime(app.Run(open));
    app.Run(close);
  }
}

void FullRedraws(benchmark::State& state, App& app) {
  for (auto _ : state) {
    app.world->MarkDirty();
    app.world->Step(HeadlessHost::kFrameSeconds);
  }
}

void BM_FormOpenFrame(benchmark::State& state) {
  App app;
  SlowestFrame(state, app, "tap #add-child\nframes 4", "tap #child-cancel\nframes 4");
}
BENCHMARK(BM_FormOpenFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FormFullRedraw(benchmark::State& state) {
  App app;
  app.Run("tap #add-child\nframes 4");
  FullRedraws(state, app);
}
BENCHMARK(BM_FormFullRedraw)->Unit(benchmark::kMillisecond);

void BM_OverviewOpenFrame(benchmark::State& state) {
  App app;
  app.AddChild();
  SlowestFrame(state, app, "tap #child-row-0\nframes 30", "tap #back\nframes 10");
}
BENCHMARK(BM_OverviewOpenFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OverviewFullRedraw(benchmark::State& state) {
  App app;
  app.AddChild();
  app.Run("tap #child-row-0\nframes 30");
  FullRedraws(state, app);
}
BENCHMARK(BM_OverviewFullRedraw)->Unit(benchmark::kMillisecond);

void BM_MilestoneMonthFullRedraw(benchmark::State& state) {
  App app;
  app.AddChild();
  app.Run("tap #child-row-0\nframes 4\ntap #open-milestones\nframes 10\ntap #current-month\nframes 40");
  FullRedraws(state, app);
}
BENCHMARK(BM_MilestoneMonthFullRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
