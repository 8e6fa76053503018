// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/LocalDateTime.h"

#include <cmath>

// Howard Hinnant's civil-calendar algorithms.
int64_t LocalDateTime::DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so the leap day comes last; January and February belong to the
  // year before.
  int64_t y = year - (month <= 2 ? 1 : 0);
  // Integer division truncates towards zero; the shift by 399 makes it round down, so year -1
  // falls in era -1.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year: 1 March gives 0, 1 April 31, 1 May 61.
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 146097 days make 400 years, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + doe - 719468;
}

LocalDateTime LocalDateTime::FromCivilDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out of `doe` first, so that dividing by 365 gives the right year up to its
  // last day.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // 0 is March and 11 is February.
  const int64_t mp = (5 * doy + 2) / 153;
  LocalDateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
  return t;
}

int LocalDateTime::DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps a bad month from indexing outside the table.
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool LocalDateTime::IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

double LocalDateTime::CivilSeconds() const {
  return static_cast<double>(DaysFromCivil(year, month, day)) * 86400.0 + hour * 3600.0 + minute * 60.0 + second +
         millisecond / 1000.0;
}

LocalDateTime LocalDateTime::FromCivilSeconds(double seconds) {
  // Rounds down so that the time of day is never negative: -1 s is day -1 at 23:59:59.
  const double days = std::floor(seconds / 86400.0);
  LocalDateTime t = FromCivilDays(static_cast<int64_t>(days));
  int64_t ms = std::llround((seconds - days * 86400.0) * 1000.0);
  // Rounding 86399.9996 s gives a full day, which would show as hour 24; it is held at
  // 23:59:59.999.
  if (ms >= 86400000) ms = 86399999;
  t.hour = static_cast<int>(ms / 3600000);
  t.minute = static_cast<int>(ms / 60000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

int LocalDateTime::DayOfWeek() const {
  const int64_t d = DaysFromCivil(year, month, day);
  // d % 7 lies in -6..6, and adding 11 makes it positive while shifting day 0 to 4. Day -1 gives
  // 10 % 7 = 3, a Wednesday.
  return static_cast<int>(((d % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

std::optional<LocalDateTime> LocalDateTime::ParseIsoDate(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  auto digits = [&](size_t from, size_t n, int& out) {
    out = 0;
    for (size_t i = from; i < from + n; ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      out = out * 10 + (s[i] - '0');
    }
    return true;
  };
  LocalDateTime t;
  if (!digits(0, 4, t.year) || !digits(5, 2, t.month) || !digits(8, 2, t.day)) return std::nullopt;
  if (!IsValidDate(t.year, t.month, t.day)) return std::nullopt;
  return t;
}
