#pragma once

#include "engine/platform/Clock.h"

// A clock that moves only when told: `--today`, the headless host's virtual time, tests.
class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDateTime start) : seconds_(start.CivilSeconds()) {}
  LocalDateTime Now() const override { return LocalDateTime::FromCivilSeconds(seconds_); }
  void Advance(double seconds) { seconds_ += seconds; }
  void Set(const LocalDateTime& t) { seconds_ = t.CivilSeconds(); }

 private:
  double seconds_;
};
