// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <ctime>

#include "engine/platform/Clock.h"

// The machine's local time (TZ applies).
class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override;
  // The local wall-clock time of an instant (seconds since the epoch), as Now() reads it.
  static LocalDateTime At(std::time_t instant);
};
