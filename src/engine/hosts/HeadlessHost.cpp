#include "engine/hosts/HeadlessHost.h"

#include <filesystem>
#include <iostream>

#include "engine/core/World.h"
#include "engine/hosts/ScriptRunner.h"
#include "engine/platform/FixedClock.h"

HeadlessHost::HeadlessHost(World& world, FixedClock* clock, std::string outDir)
    : world_(world), clock_(clock), outDir_(outDir.empty() ? std::string(".") : std::move(outDir)) {}

void HeadlessHost::StepFrame() {
  if (clock_) clock_->Advance(kFrameSeconds);
  world_.Step(kFrameSeconds);
}

void HeadlessHost::AddCommands(ScriptRunner& runner) {
  runner.AddCommand("shot", [this](const std::vector<std::string>& args) {
    if (args.size() != 2 || args[1].empty()) return ScriptRunner::Result{false, "usage: shot NAME.png"};
    const std::filesystem::path name(args[1]);
    if (name.is_absolute() || name.filename() != name || name.extension() != ".png")
      return ScriptRunner::Result{false, "a shot is a plain file name ending in .png"};
    if (!shotWriter_) return ScriptRunner::Result{false, "this build cannot draw screenshots"};
    std::error_code ec;
    std::filesystem::create_directories(outDir_, ec);
    const std::string path = (std::filesystem::path(outDir_) / name).string();
    std::string error;
    if (!shotWriter_(path, error)) return ScriptRunner::Result{false, error};
    shots_.push_back(path);
    return ScriptRunner::Result{};
  });
}

int HeadlessHost::Run(ScriptRunner& runner, const std::function<bool()>& stop) {
  for (;;) {
    if (world_.QuitRequested() || (stop && stop())) return world_.ExitCode();
    ScriptRunner::Status status = runner.Tick();
    if (status == ScriptRunner::Status::Failed) {
      std::cerr << "pebblory: script failed at " << runner.Failure() << "\n";
      return 1;
    }
    if (status == ScriptRunner::Status::Done) return 0;
    StepFrame();
  }
}
