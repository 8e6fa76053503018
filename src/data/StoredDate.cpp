// SPDX-License-Identifier: Apache-2.0
#include "data/StoredDate.h"

#include <cstdio>

#include "engine/platform/LocaleDates.h"

namespace StoredDate {

std::string Format(int year, int month, int day) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", month, day, year);
  return buffer;
}

std::optional<LocalDateTime> Parse(std::string_view text) {
  int parts[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  int part = 0;
  char separator = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // The limit counts digits, leading zeros included, and it also keeps the number at 9999 or
      // less, so the int cannot overflow.
      if (++digits[part] > 4) return std::nullopt;
      parts[part] = parts[part] * 10 + (c - '0');
    } else if (c == '/' || c == '.' || c == '-' || c == ' ') {
      // The first separator met fixes the one for the whole text: "3-5-2024" reads, "3/5-2024"
      // does not.
      if (separator && c != separator) return std::nullopt;
      separator = c;
      // Refuses an empty part, as in "3//2024", and a third separator, which returns before `part`
      // could index past the arrays.
      if (digits[part] == 0 || ++part > 2) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  // Month and day are known to have a digit by now, since a separator followed each; the year may
  // still be empty or short, so "3/5/24" is refused.
  if (part != 2 || digits[0] > 2 || digits[1] > 2 || digits[2] != 4) return std::nullopt;
  if (!LocalDateTime::IsValidDate(parts[2], parts[0], parts[1])) return std::nullopt;
  LocalDateTime t;
  t.year = parts[2];
  t.month = parts[0];
  t.day = parts[1];
  return t;
}

std::optional<std::string> Normalize(std::string_view text) {
  auto t = Parse(text);
  if (!t) return std::nullopt;
  return Format(*t);
}

std::string Shown(std::string_view stored, const LocaleDates& dates) {
  const auto date = Parse(stored);
  if (!date) return std::string(stored);
  return dates.FormatMedium(date->year, date->month, date->day);
}

}  // namespace StoredDate
