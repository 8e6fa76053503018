// SPDX-License-Identifier: Apache-2.0
#include "i18n/NameSetter.h"

#include "engine/core/World.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"

void NameSetter::OnStart() {
  Text* label = text.Get();
  LanguageManager* language = LanguageManager::instance.Get();
  // Without a label or a language service the label is left as it was built.
  if (!label || !language) return;
  // The name is read once, so a later change of the preference does not reach this label.
  label->SetText(language->NameOrTitle(GetWorld().Prefs(), defaultTextKey));
}
