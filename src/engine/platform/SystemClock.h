#pragma once

#include "engine/platform/Clock.h"

// The machine's local time (TZ applies).
class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override;
};
