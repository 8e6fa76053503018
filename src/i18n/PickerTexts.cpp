// SPDX-License-Identifier: Apache-2.0
#include "i18n/PickerTexts.h"

#include <array>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"

namespace {

// The text of `key` into `out`; a key neither table holds keeps the picker's own word.
bool Lookup(const LanguageManager& language, TextKey key, std::string& out) {
  // Has is asked first because Get answers a missing key with the key itself, which would then
  // replace the picker's own word.
  if (!language.Has(key.String())) {
    language.GetWorld().Log().Write("PickerTexts: no text under the key \"" + key.String() + "\"");
    return false;
  }
  out = language.Get(key.String());
  return true;
}

template <size_t N>
void Split(const LanguageManager& language, TextKey key, std::array<std::string, N>& out) {
  std::string text;
  if (!Lookup(language, key, text)) return;
  std::stringstream in(text);
  std::string word;
  // Stops at the end of the array or of the list, whichever comes first; slots not reached keep
  // their English names. Words are not trimmed, so "Mo, Tu" gives " Tu" with its blank.
  for (size_t i = 0; i < out.size() && std::getline(in, word, ','); ++i) out[i] = word;
}

}  // namespace

DatePickerTexts PickerTexts::Current() {
  DatePickerTexts texts;
  const LanguageManager* language = LanguageManager::instance.Get();
  if (!language) return texts;
  Split(*language, TextKeys::pickerWeekdays, texts.weekdays);
  Lookup(*language, TextKeys::cancel, texts.cancel);
  Lookup(*language, TextKeys::ok, texts.confirm);
  return texts;
}

// The words are read at this call, so a language switch reaches the date picker only when Apply is
// called again.
void PickerTexts::Apply() { DatePicker::SetTexts(Current()); }
