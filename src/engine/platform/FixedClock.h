// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/platform/Clock.h"

// A clock that moves only when told: `--today`, the headless host's virtual time, tests.
class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDateTime start) : start_(start.CivilSeconds()) {}
  LocalDateTime Now() const override { return LocalDateTime::FromCivilSeconds(start_ + elapsed_); }
  void Advance(double seconds) { elapsed_ += seconds; }
  void Set(const LocalDateTime& t) {
    start_ = t.CivilSeconds();
    elapsed_ = 0.0;
  }

 private:
  // Kept apart so that many small steps do not lose precision against a large date.
  double start_;
  double elapsed_ = 0.0;
};
