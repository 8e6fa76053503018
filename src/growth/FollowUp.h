// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/MeasureKind.h"
#include "engine/platform/LocalDateTime.h"
#include "growth/GrowthStandard.h"

class Numbers;
class Prefs;

// The current child as the growth elements follow it: id, birth date, sex, age today, the
// weeks of pregnancy at birth, and the days its charts and scores are moved back by while it
// is followed at a corrected age (0 otherwise).
struct FollowUp {
  int32_t child = -1;
  std::string birthDate;  // stored form
  std::string sex;
  int ageDays = 0;
  int weeks = 40;
  int correctionDays = 0;

  // From the open child overview and the data manager; nothing without either.
  static std::optional<FollowUp> Current();

  // The age a measurement taken at `ageDays` is charted and scored at.
  int ChartAge(int ageDays) const;
  // The calendar date of an age, and the age on a date (nothing without a birth date).
  std::optional<LocalDateTime> DateAt(int ageDays) const;
  std::optional<int> AgeOn(const LocalDateTime& date) const;
  std::optional<LocalDateTime> Birth() const;
};

// How a measurement reads in the list and the editor.
namespace MeasurementText {

// A calendar date as the parent reads it in the locale of `numbers`.
std::string Date(const Numbers& numbers, const LocalDateTime& date);
// The value in display units, rounded to 2 places (no unit).
std::string Value(const Prefs& prefs, const Numbers& numbers, const MeasureKind& kind, double metric);
// The value as the list and the delete question show it: in display units with `unitText`
// after it, or in pounds and ounces for an imperial weight.
std::string WithUnit(const Prefs& prefs, const Numbers& numbers, const MeasureKind& kind, double metric,
                     const std::string& unitText);
// "P42" (with "<P1" / ">P99" at the ends); empty without the tables or outside them.
std::string Percentile(const GrowthStandard* standard, const std::string& sex, const MeasureKind& kind, int ageDays,
                       double metric);

}  // namespace MeasurementText
