// SPDX-License-Identifier: Apache-2.0
#include "growth/FollowUp.h"

#include <algorithm>
#include <cmath>

#include "children/ChildScreen.h"
#include "children/CorrectedAge.h"
#include "data/DatabaseManager.h"
#include "data/StoredDate.h"
#include "engine/platform/Numbers.h"
#include "growth/GrowthSeries.h"

std::optional<FollowUp> FollowUp::Current() {
  const ChildScreen* screen = ChildScreen::Instance.Get();
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!screen || !screen->childCpy || !data) return std::nullopt;
  FollowUp f;
  const ResultRow& row = *screen->childCpy;
  // The id must be held as a 32-bit integer; any other type ends here with nothing, since the
  // profile lookup below needs it. A birth date or sex that isn't text just stays empty.
  if (const auto* id = std::get_if<int32_t>(&row.Get("_id")))
    f.child = *id;
  else
    return std::nullopt;
  if (const auto* b = std::get_if<std::string>(&row.Get("birth_date"))) f.birthDate = *b;
  if (const auto* s = std::get_if<std::string>(&row.Get("sex"))) f.sex = *s;
  f.ageDays = screen->Age;
  // Without a usable database the weeks keep their default of 40.
  if (data->IsUsable()) f.weeks = data->Profile(f.child).GestationWeeks();
  // Comes last because it takes both the weeks and the age set above.
  f.correctionDays = CorrectedAge::CorrectionDays(f.weeks, f.ageDays);
  return f;
}

// An age smaller than the correction is held at 0: 20 days with 35 to take off gives 0, not -15.
int FollowUp::ChartAge(int ageDays) const { return std::max(0, ageDays - correctionDays); }

std::optional<LocalDateTime> FollowUp::Birth() const { return StoredDate::Parse(birthDate); }

std::optional<LocalDateTime> FollowUp::DateAt(int ageDays) const {
  const auto birth = Birth();
  if (!birth) return std::nullopt;
  // Adding to a count of civil days lets month ends and leap days work out by themselves. AgeOn is
  // the inverse.
  return LocalDateTime::FromCivilDays(LocalDateTime::DaysFromCivil(birth->year, birth->month, birth->day) + ageDays);
}

std::optional<int> FollowUp::AgeOn(const LocalDateTime& date) const {
  const auto birth = Birth();
  if (!birth) return std::nullopt;
  // Only calendar days count, not the time of day; a date before the birth gives a negative age.
  return static_cast<int>(LocalDateTime::DaysFromCivil(date.year, date.month, date.day) -
                          LocalDateTime::DaysFromCivil(birth->year, birth->month, birth->day));
}

namespace MeasurementText {

std::string Date(const Numbers& numbers, const LocalDateTime& date) {
  return numbers.Dates().FormatMedium(date.year, date.month, date.day);
}

std::string Value(const Prefs& prefs, const Numbers& numbers, const MeasureKind& kind, double metric) {
  const float shown = static_cast<float>(metric) * GrowthSeries::ToDisplay(prefs, kind.column);
  return numbers.FormatFloat(static_cast<float>(Numbers::Round2(shown)));
}

std::string WithUnit(const Prefs& prefs, const Numbers& numbers, const MeasureKind& kind, double metric,
                     const std::string& unitText) {
  // This form ignores `unitText`.
  if (GrowthSeries::InPoundsAndOunces(prefs, kind.column))
    return GrowthSeries::ValueText(prefs, kind.column, metric, numbers);
  return Value(prefs, numbers, kind, metric) + " " + unitText;
}

std::string Percentile(const GrowthStandard* standard, const std::string& sex, const MeasureKind& kind, int ageDays,
                       double metric) {
  if (!standard || !standard->Loaded()) return "";
  // Compares addresses, not contents: a copy of kWeight would be scored as a length, as is every
  // other kind.
  const GrowthMeasure measure = &kind == &MeasureKind::kWeight ? GrowthMeasure::Weight : GrowthMeasure::Length;
  const auto z = standard->ZScore(sex, measure, ageDays, metric);
  if (!z) return "";
  // The same rounding as the value card's label.
  const int p = Numbers::RoundToInt(GrowthStandard::Percentile(*z));
  // The ends are tested after rounding: 0.4 becomes 0 and reads "<P1", 99.6 becomes 100 and reads
  // ">P99", while 99.4 reads "P99".
  return p < 1 ? "<P1" : p > 99 ? ">P99" : "P" + std::to_string(p);
}

}  // namespace MeasurementText
