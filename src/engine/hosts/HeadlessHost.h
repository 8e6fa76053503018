// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>

class World;
class FixedClock;
class ScriptRunner;
class FrameStats;
class CairoRenderer;

// Runs the world without a display on a virtual clock: every frame lasts exactly 1/60 s.
class HeadlessHost {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // Writes the current canvas as a PNG; false with a message when it cannot.
  using ShotWriter = std::function<bool(const std::string& path, std::string& error)>;

  // `clock` (may be null) is advanced with every frame so timed code sees time pass.
  HeadlessHost(World& world, FixedClock* clock, std::string outDir);

  void SetShotWriter(ShotWriter writer) { shotWriter_ = std::move(writer); }
  // Adds the automation commands and `shot` to a runner; set the shot writer first.
  void AddCommands(ScriptRunner& runner);

  // Each frame's timings go to `stats`; the renderer says what drawing took (both may be null).
  void SetFrameStats(FrameStats* stats, const CairoRenderer* renderer) {
    stats_ = stats;
    statsRenderer_ = renderer;
  }

  void StepFrame();
  // Runs the script to its end; returns the process exit code (0, or 1 on a failure, which
  // the runner's Failure() names with its line). Stops early when the world asks to quit or
  // `stop` returns true.
  int Run(ScriptRunner& runner, const std::function<bool()>& stop = {});

  const std::string& OutDir() const { return outDir_; }
  const std::vector<std::string>& Shots() const { return shots_; }

 private:
  World& world_;
  FixedClock* clock_;
  std::string outDir_;
  ShotWriter shotWriter_;
  std::vector<std::string> shots_;
  FrameStats* stats_ = nullptr;
  const CairoRenderer* statsRenderer_ = nullptr;
};
