// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <chrono>

#include "engine/platform/Clock.h"

// A given day whose time of day runs with the real clock from the moment it was made
// (the window app under `--today`).
class TickingClock : public Clock {
 public:
  explicit TickingClock(LocalDateTime start) : start_(start.CivilSeconds()), began_(std::chrono::steady_clock::now()) {}
  LocalDateTime Now() const override {
    const double passed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    return LocalDateTime::FromCivilSeconds(start_ + passed);
  }

 private:
  double start_;
  std::chrono::steady_clock::time_point began_;
};
