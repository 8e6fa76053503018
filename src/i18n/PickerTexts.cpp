#include "i18n/PickerTexts.h"

#include <sstream>

#include "engine/core/World.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"

namespace {
// Fills `out` from the start with the comma-separated words of `text`; missing words keep
// the picker's own.
template <size_t N>
void Split(const std::string& text, std::array<std::string, N>& out) {
  std::stringstream in(text);
  std::string word;
  for (size_t i = 0; i < N && std::getline(in, word, ','); ++i) out[i] = word;
}
}  // namespace

DatePickerTexts PickerTexts::From(const LanguageManager& language) {
  DatePickerTexts texts;
  Split(language.Get(TextKeys::pickerMonths.String()), texts.months);
  Split(language.Get(TextKeys::pickerWeekdays.String()), texts.weekdays);
  texts.cancel = language.Get(TextKeys::cancel.String());
  texts.confirm = language.Get(TextKeys::ok.String());
  return texts;
}

void PickerTexts::Apply(World& world) {
  const LanguageManager* language = LanguageManager::instance.Get();
  if (!language) return;
  world.Invoke(language, "picker texts", [language] { DatePicker::SetTexts(From(*language)); });
}
