// SPDX-License-Identifier: Apache-2.0
#include "growth/GrowthSeries.h"

#include <algorithm>
#include <cmath>

#include "data/MeasurementSamples.h"
#include "data/SqliteManager.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Prefs.h"
#include "i18n/LanguageManager.h"
#include "i18n/PoundsOunces.h"
#include "i18n/UnitConverter.h"

namespace {

// Picks the unit of a series from the preferences, and converts, formats and reads its values.
// Imperial is the one switch behind the factor, the unit key and the pounds-and-ounces form, so
// these agree with each other. Stored values stay metric; only typed and shown ones are converted.
// A column other than height and weight counts as metric.
bool Imperial(const Prefs& prefs, std::string_view column) {
  if (column == "height") return prefs.GetInt("options_metric") == 0;
  if (column == "weight") return prefs.GetInt("options_kg") == 0;
  return false;
}

}  // namespace

float GrowthSeries::ToDisplay(const Prefs& prefs, std::string_view column) {
  if (!Imperial(prefs, column)) return 1.0f;
  // Only height and weight can be imperial, so what is not height here is weight.
  return column == "height" ? UnitConverter::kCmToInch : UnitConverter::kKgToLb;
}

double GrowthSeries::ToMetric(const Prefs& prefs, std::string_view column, double typed) {
  if (!Imperial(prefs, column)) return typed;
  // The narrowing can round the typed number, or turn a tiny one into 0, so callers check the
  // result again.
  const float v = static_cast<float>(typed);
  return column == "height" ? UnitConverter::ConvertInchToCm(v) : UnitConverter::ConvertLbToKg(v);
}

TextKey GrowthSeries::UnitKey(const Prefs& prefs, std::string_view column) {
  const bool imperial = Imperial(prefs, column);
  if (column == "weight") return imperial ? TextKeys::lbs : TextKeys::kg;
  return imperial ? TextKeys::in : TextKeys::cm;
}

bool GrowthSeries::InPoundsAndOunces(const Prefs& prefs, std::string_view column) {
  return column == "weight" && Imperial(prefs, column);
}

std::string GrowthSeries::ValueText(const Prefs& prefs, std::string_view column, double stored,
                                    const Numbers& numbers) {
  // An imperial weight skips the decimal form: 8.9 kg is about 19.62 lb, and 0.62 lb is about 10
  // oz.
  if (InPoundsAndOunces(prefs, column))
    return PoundsOunces::FromKg(static_cast<float>(stored))
        .Text(numbers, LanguageManager::TextOf(TextKeys::lbShort), LanguageManager::TextOf(TextKeys::ozShort));
  // A height of 180 cm shown in inches becomes 70.87.
  const float display = static_cast<float>(stored) * ToDisplay(prefs, column);
  return numbers.FormatFloat(static_cast<float>(Numbers::Round2(display)));
}

std::string GrowthSeries::CellText(const DbValue& value, const Numbers& numbers) {
  if (const auto* i = std::get_if<int32_t>(&value)) return numbers.FormatInt(*i);
  if (const auto* d = std::get_if<double>(&value)) return numbers.FormatDouble(*d);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  return "";
}

std::optional<double> GrowthSeries::CellNumber(const DbValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  // Infinity and NaN give nothing, and so does text, even when it spells a number.
  if (const auto* d = std::get_if<double>(&value); d && std::isfinite(*d)) return *d;
  return std::nullopt;
}

std::vector<StoredSample> GrowthSeries::Read(SqliteManager& sql, const std::string& table, const std::string& column,
                                             const DbValue& childId, int ageShift) {
  // A table and column that do not belong together give an empty result before the database is
  // read.
  if (MeasurementSamples::ValueColumn(table) != column) return {};
  // With a shift of 56 days, age 70 becomes 14 and age 30 becomes 0; rows without an age stay as
  // they are.
  std::vector<StoredSample> out = MeasurementSamples::Read(sql, table, childId);
  // A shift keeps the age order.
  if (ageShift != 0)
    for (StoredSample& s : out)
      if (s.age) s.age = std::max(0.0, *s.age - ageShift);
  return out;
}
