// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "i18n/TextKeys.h"

class LanguageManager;
class Prefs;

// The unit text written after a label: firstBracket, the language text of trueValue when
// the integer preference prefsCondition is exactly 1 (else of falseValue), lastBracket.
// With prefsCondition empty no unit is written, only the brackets.
class UnitSuffix {
 public:
  std::string prefsCondition = "options_metric";
  std::string trueValue = TextKeys::kg.String();
  std::string falseValue = TextKeys::lbs.String();
  std::string firstBracket = " (";
  std::string lastBracket = ")";

  // Throws like LanguageManager::Get when the chosen key has no text.
  std::string Build(const Prefs& prefs, const LanguageManager& language) const;
};
