// SPDX-License-Identifier: Apache-2.0
#include "i18n/AddStringSuffix.h"

#include "engine/core/World.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"

void AddStringSuffix::OnCreate() { text = Weak<Text>(GetNode().Get<Text>()); }

void AddStringSuffix::OnStart() {
  Text* label = text.Get();
  LanguageManager* language = LanguageManager::instance.Get();
  // Without a language service the label keeps its text and gets no suffix.
  if (!label || !language) return;
  const std::string suffix = Build(GetWorld().Prefs(), *language);
  // The suffix goes after whatever the label holds now, so its text has to be set before OnStart.
  label->SetText(label->GetText() + suffix);
}
