/*
 * Looks up a language text by key and puts it in the label on the same node when the element
 * starts, recording each key it is asked for.
 */
#include "i18n/KeyText.h"

#include "engine/core/Node.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"

std::string KeyText::Lookup(const std::string& key) {
  // Comes before the service check, so a key is declared even when no language is loaded yet.
  TextKeys::Declare(key);
  const LanguageManager* language = LanguageManager::instance.Get();
  if (!language) return key;
  auto it = language->fields.find(key);
  return it == language->fields.end() ? key : it->second;
}

void KeyText::OnStart() {
  if (Text* text = GetNode().Get<Text>()) text->SetText(Lookup(key));
}
