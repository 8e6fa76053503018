// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "i18n/LanguageManager.h"
#include "i18n/PickerTexts.h"

// Checks the picker's words first without a language service and then with one whose table is
// edited by hand, where eight weekday names are cut to seven and a missing key keeps the English
// word.
TEST(PickerTexts, TheLanguagesWordsWithTheEnglishOnesForWhatItLacks) {
  const DatePickerTexts english;
  // Has to run before the world below brings a language service.
  EXPECT_EQ(PickerTexts::Current().weekdays, english.weekdays) << "no language service";

  World world(Services::ForTests());
  LanguageManager& language = world.Root().AddChild("LanguageManager").Add<LanguageManager>();
  world.FlushActivation();
  language.fields["pickerWeekdays"] = "Lu,Ma,Mi,Jo,Vi,Sâ,Du,Extra";
  language.fields["cancel"] = "Anulează";
  language.fields.erase("ok");
  const DatePickerTexts texts = PickerTexts::Current();
  EXPECT_EQ(texts.weekdays[0], "Lu");
  EXPECT_EQ(texts.weekdays[6], "Du") << "Monday first; extra names are left out";
  EXPECT_EQ(texts.cancel, "Anulează");
  EXPECT_EQ(texts.confirm, "OK") << "a missing key";
}
