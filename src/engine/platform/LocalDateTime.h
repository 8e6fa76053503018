// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A local civil date and time, as a wall clock shows it; no time zone is applied.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Days since 1970-01-01 of a proleptic Gregorian date.
  static int64_t DaysFromCivil(int year, int month, int day);
  static LocalDateTime FromCivilDays(int64_t days);
  static bool IsValidDate(int year, int month, int day);
  static int DaysInMonth(int year, int month);

  // Seconds of this wall-clock reading since 1970-01-01 00:00 (as if every day had 86400 s).
  double CivilSeconds() const;
  static LocalDateTime FromCivilSeconds(double seconds);
  LocalDateTime AddSeconds(double seconds) const { return FromCivilSeconds(CivilSeconds() + seconds); }
  // 0 = Sunday .. 6 = Saturday.
  int DayOfWeek() const;

  // "YYYY-MM-DD" (a real date) at 00:00.
  static std::optional<LocalDateTime> ParseIsoDate(std::string_view text);

  bool operator==(const LocalDateTime&) const = default;
};
