#include "i18n/PickerTexts.h"

#include <array>
#include <sstream>
#include <string>
#include <utility>

#include "i18n/KeyText.h"

namespace {

// The language text of `key`, or nothing when the language has none.
bool Lookup(const std::string& key, std::string& out) {
  std::string text = KeyText::Lookup(key);
  if (text == key) return false;
  out = std::move(text);
  return true;
}

template <size_t N>
void Split(const std::string& key, std::array<std::string, N>& out) {
  std::string text;
  if (!Lookup(key, text)) return;
  std::stringstream in(text);
  std::string word;
  for (size_t i = 0; i < out.size() && std::getline(in, word, ','); ++i) out[i] = word;
}

}  // namespace

DatePickerTexts PickerTexts::Current() {
  DatePickerTexts texts;
  Split("pickerMonths", texts.months);
  Split("pickerWeekdays", texts.weekdays);
  Lookup("cancel", texts.cancel);
  Lookup("ok", texts.confirm);
  return texts;
}

void PickerTexts::Apply() { DatePicker::SetTexts(Current()); }
