// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/SystemClock.h"

#include <chrono>

// Turns the machine's clock into local calendar fields. Now() takes a single reading and uses it
// both for At(), which works in whole seconds, and for the milliseconds, so the two parts cannot
// come from different seconds.
LocalDateTime SystemClock::At(std::time_t instant) {
  std::tm tm{};
  localtime_r(&instant, &tm);
  LocalDateTime d;
  d.year = tm.tm_year + 1900;
  d.month = tm.tm_mon + 1;
  d.day = tm.tm_mday;
  d.hour = tm.tm_hour;
  d.minute = tm.tm_min;
  d.second = tm.tm_sec;
  return d;
}

LocalDateTime SystemClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  LocalDateTime d = At(system_clock::to_time_t(now));
  d.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return d;
}
