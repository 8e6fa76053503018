// SPDX-License-Identifier: Apache-2.0
#include "i18n/UnitSuffix.h"

#include "engine/platform/Prefs.h"
#include "i18n/LanguageManager.h"

// Puts the brackets around one translated unit, reading the preference on each call, so a changed
// setting takes effect at the next Build.
std::string UnitSuffix::Build(const Prefs& prefs, const LanguageManager& language) const {
  std::string suffix = firstBracket;
  if (!prefsCondition.empty()) suffix += language.Get(prefs.GetInt(prefsCondition) == 1 ? trueValue : falseValue);
  suffix += lastBracket;
  return suffix;
}
