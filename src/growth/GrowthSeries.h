// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DbValue.h"
#include "growth/GrowthCurve.h"
#include "i18n/TextKeys.h"

class Numbers;
class Prefs;
class SqliteManager;

// What the growth elements share about one measurement series ("height" in cm, "weight"
// in kg): its units as the user reads them, and the current child's stored rows.
class GrowthSeries {
 public:
  // The factor that turns a metric value into display units: 1 in metric, else the
  // converter's cm->in or kg->lb factor ("options_metric" / "options_kg" at 0).
  static float ToDisplay(const Prefs& prefs, std::string_view column);
  // A typed value in display units back to metric, in single precision like the converter.
  static double ToMetric(const Prefs& prefs, std::string_view column, double typed);
  // The key of the unit text: cm or in, kg or lbs.
  static TextKey UnitKey(const Prefs& prefs, std::string_view column);

  // A stored value (cm or kg) as the growth screen's list and chart label show it: in the
  // display unit rounded to 2 decimals, or as pounds and ounces ("19 lb 10 oz") for an
  // imperial weight. The unit word of the decimal forms is the caller's.
  static std::string ValueText(const Prefs& prefs, std::string_view column, double stored, const Numbers& numbers);
  // Whether ValueText writes pounds and ounces (its text then holds its units).
  static bool InPoundsAndOunces(const Prefs& prefs, std::string_view column);

  // A stored cell as text: numbers in the default form of `numbers`, text as stored, "" for
  // null or bytes.
  static std::string CellText(const DbValue& value, const Numbers& numbers);
  // A cell as a number: an integer or a finite real; text or null give nothing.
  static std::optional<double> CellNumber(const DbValue& value);

  // Every row of `table` ("Height" / "Weight") whose "baby_id" is `childId`, by age; nothing
  // when `column` is not that table's value column. `ageShift` days are taken off each age
  // (never below 0), for a child charted at a corrected age.
  static std::vector<StoredSample> Read(SqliteManager& sql, const std::string& table, const std::string& column,
                                        const DbValue& childId, int ageShift = 0);
};
