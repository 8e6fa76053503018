// SPDX-License-Identifier: Apache-2.0
#include "i18n/TranstatedText.h"

#include "engine/core/Node.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"

// A panel built during a frame starts only in the next one, after its first drawing.
void TranstatedText::OnCreate() {
  text = Weak<Text>(GetNode().Get<Text>());
  UpdateText();
}

void TranstatedText::OnStart() {
  text = Weak<Text>(GetNode().Get<Text>());
  UpdateText();
}

void TranstatedText::UpdateText() {
  Text* label = text.Get();
  LanguageManager* language = LanguageManager::instance.Get();
  if (!label || !language) return;
  label->SetText(language->Get(key));
}
