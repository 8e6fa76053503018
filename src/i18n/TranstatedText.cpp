// SPDX-License-Identifier: Apache-2.0
#include "i18n/TranstatedText.h"

#include "engine/core/Node.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"

// A panel built during a frame starts only in the next one, after its first drawing.
void TranstatedText::OnCreate() {
  text = Weak<Text>(GetNode().Get<Text>());
  UpdateText();
  if (const Text* label = text.Get()) shown_ = label->GetText();
}

void TranstatedText::OnStart() {
  Text* label = GetNode().Get<Text>();
  // Set again only where something else changed the label since it was made.
  if (label == text.Get() && label && label->GetText() == shown_) return;
  text = Weak<Text>(label);
  UpdateText();
}

void TranstatedText::UpdateText() {
  Text* label = text.Get();
  LanguageManager* language = LanguageManager::instance.Get();
  if (!label || !language) return;
  label->SetText(language->Get(key));
}
