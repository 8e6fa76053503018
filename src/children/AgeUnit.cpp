// SPDX-License-Identifier: Apache-2.0
#include "children/AgeUnit.h"

#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"

namespace {
// If the text has only blanks, both searches find nothing and the result is empty.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}
}  // namespace

void AgeUnit::OnStart() {
  const LanguageManager* language = LanguageManager::instance.Get();
  // With any part missing, the label keeps the text it has.
  if (!number || !unit || !language) return;
  // Compares the shown text, not a number, so "1.0" takes `multiKey`.
  unit->SetText(Trimmed(language->Get(number->GetText() == "1" ? singleKey : multiKey)));
}
