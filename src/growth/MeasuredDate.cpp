// SPDX-License-Identifier: Apache-2.0
#include "growth/MeasuredDate.h"

#include "data/StoredDate.h"

// Works on a count of whole civil days, so month ends and leap years need no handling of their
// own.
std::optional<LocalDateTime> MeasuredOn(std::string_view birthDate, int ageDays) {
  const std::optional<LocalDateTime> birth = StoredDate::Parse(birthDate);
  if (!birth) return std::nullopt;
  return LocalDateTime::FromCivilDays(LocalDateTime::DaysFromCivil(birth->year, birth->month, birth->day) + ageDays);
}
