#include "i18n/LanguageManager.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/PersistentSingleton.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "i18n/LanguageResource.h"
#include "i18n/TranstatedText.h"

void LanguageManager::OnCreate() {
  if (!RegisterPersistent(*this, instance)) return;
  const Device& device = GetWorld().Device();
  const std::string picked = GetWorld().Prefs().GetString(prefsKey);
  languageTag = TagFor(!picked.empty() && !device.LanguageForRun() ? picked : device.SystemLanguage());
  if (debugging) languageTag = debuggingTag;
  LoadLanguage();
}

void LanguageManager::SetLanguage(const std::string& language) {
  languageTag = TagFor(language);
  LoadLanguage();
  // Labels that outlive a screen (the run-long services' panels) read their texts again.
  World& world = GetWorld();
  for (TranstatedText* label : world.Root().GetAllInChildren<TranstatedText>())
    world.Invoke(label, "UpdateText", [label] { label->UpdateText(); });
}

std::string LanguageManager::TagFor(const std::string& systemLanguage) {
  // Tolerates a region ("ro_RO", "ro-MD") and capitals.
  std::string language = systemLanguage.substr(0, systemLanguage.find_first_of("_-"));
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return language == "ro" ? "_ro" : "";
}

void LanguageManager::LoadLanguage() {
  fields.clear();
  World& world = GetWorld();
  std::string name = ResourceName(languageTag);
  AssetRead read = world.Files().ReadAsset(name + ".txt");
  if (!read.ok && !languageTag.empty()) {
    // No resource for this language: the default texts, while the tag stays as chosen.
    name = ResourceName("");
    read = world.Files().ReadAsset(name + ".txt");
  }
  loadedFrom_ = name;
  if (!read.ok) {
    world.Log().Write("LanguageManager: no language resource " + name + ": " + read.error);
    return;
  }
  if (auto problem = LanguageResource::Parse(read.bytes, fields))
    world.Log().Write("LanguageManager: " + name + ".txt line " + std::to_string(problem->line) + ": " +
                      problem->message + "; the texts after it are not loaded");
}

const std::string& LanguageManager::Get(const std::string& key) const {
  auto it = fields.find(key);
  if (it == fields.end())
    throw std::out_of_range("no text under the key \"" + key + "\" in " +
                            (loadedFrom_.empty() ? std::string("the language table") : loadedFrom_));
  return it->second;
}

std::string LanguageManager::TextOf(TextKey key) {
  const LanguageManager* language = instance.Get();
  return language ? language->Get(key.String()) : std::string();
}

std::string LanguageManager::NameOrTitle(const Prefs& prefs, const std::string& defaultTextKey) const {
  if (prefs.GetInt("loadId") == -1) return Get(defaultTextKey);
  return prefs.GetString("babyName");
}
