// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/platform/LocalDateTime.h"

// The local date and time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};
