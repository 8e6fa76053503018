// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>

// Calendar dates as a person of one locale reads them (ICU): the medium style ("Aug 3, 2026"
// in en_US, "3 aug. 2026" in ro_RO) and the day a week starts on. Copies share one formatter.
class LocaleDates {
 public:
  explicit LocaleDates(const std::string& locale = "en_US");

  // The civil date in the locale's medium style; an invalid date gives the empty text.
  std::string FormatMedium(int year, int month, int day) const;
  // The first day of the locale's week: 0 = Sunday .. 6 = Saturday.
  int FirstDayOfWeek() const { return firstDay_; }

 private:
  struct Formatter;
  std::shared_ptr<const Formatter> formatter_;
  int firstDay_ = 0;
};
