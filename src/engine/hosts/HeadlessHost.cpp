#include "engine/hosts/HeadlessHost.h"

#include "engine/core/World.h"
#include "engine/hosts/AutomationCommands.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/FixedClock.h"

HeadlessHost::HeadlessHost(World& world, FixedClock* clock, std::string outDir)
    : world_(world), clock_(clock), outDir_(outDir.empty() ? std::string(".") : std::move(outDir)) {}

void HeadlessHost::StepFrame() {
  if (clock_) clock_->Advance(kFrameSeconds);
  world_.Step(kFrameSeconds);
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
