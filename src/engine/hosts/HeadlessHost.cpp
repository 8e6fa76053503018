// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/HeadlessHost.h"

#include <algorithm>
#include <chrono>

#include "engine/core/World.h"
#include "engine/hosts/AutomationCommands.h"
#include "engine/hosts/FrameStats.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/FixedClock.h"
#include "engine/render/CairoRenderer.h"

// Steps the world at a fixed rate without a display and measures each step when statistics are
// set. Run alternates one script tick with one StepFrame, so a command acts before the frame it
// asked for. StepFrame moves the clock before the world, so code in the step reads the new time.
HeadlessHost::HeadlessHost(World& world, FixedClock* clock, std::string outDir)
    : world_(world), clock_(clock), outDir_(outDir.empty() ? std::string(".") : std::move(outDir)) {}

void HeadlessHost::StepFrame() {
  if (clock_) clock_->Advance(kFrameSeconds);
  if (!stats_) {
    world_.Step(kFrameSeconds);
    return;
  }
  const uint64_t draws = world_.DrawCount();
  const auto started = std::chrono::steady_clock::now();
  world_.Step(kFrameSeconds);
  const double total = FrameStats::Micros(started, std::chrono::steady_clock::now());
  FrameStats::Sample s;
  s.frame = world_.StepIndex();
  // Without a new draw the renderer's figures belong to an earlier frame, so both stay 0.
  if (world_.DrawCount() != draws && statsRenderer_) {
    s.drawUs = statsRenderer_->LastDrawMicros();
    s.pixels = statsRenderer_->LastDrawnPixels();
  }
  // A step of 900 us with 600 us of drawing counts as 300. The floor at 0 absorbs differences
  // between the two measurements.
  s.stepUs = std::max(0.0, total - s.drawUs);
  stats_->Add(s);
}

void HeadlessHost::AddCommands(ScriptRunner& runner) {
  AutomationCommands::Add(runner, world_);
  AutomationCommands::AddShot(runner, shotWriter_, outDir_, &shots_);
}

int HeadlessHost::Run(ScriptRunner& runner, const std::function<bool()>& stop) {
  for (;;) {
    if (world_.QuitRequested() || (stop && stop())) return world_.ExitCode();
    ScriptRunner::Status status = runner.Tick();
    if (status == ScriptRunner::Status::Failed) return 1;
    if (status == ScriptRunner::Status::Done) return 0;
    StepFrame();
  }
}
