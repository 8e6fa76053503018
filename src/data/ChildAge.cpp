// SPDX-License-Identifier: Apache-2.0
#include "data/ChildAge.h"

#include "data/StoredDate.h"

// Turns a stored birth date and the current time into whole days and 30-day months, so day 29 is
// month 0 and day 30 is month 1.
ChildAge ChildAge::Between(const LocalDateTime& birth, const LocalDateTime& now) {
  LocalDateTime midnight = birth;
  // Without this, a time of day in `birth` would delay each new day past midnight.
  midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
  const double seconds = now.CivilSeconds() - midnight.CivilSeconds();
  ChildAge age;
  age.days = static_cast<int>(seconds / 86400.0);  // truncates toward zero
  age.months = age.days / 30;
  return age;
}

std::optional<ChildAge> ChildAge::Of(std::string_view birthDate, const LocalDateTime& now) {
  if (birthDate.empty()) return std::nullopt;
  auto birth = StoredDate::Parse(birthDate);
  if (!birth) return std::nullopt;
  return Between(*birth, now);
}
