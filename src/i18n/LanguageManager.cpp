// SPDX-License-Identifier: Apache-2.0
#include "i18n/LanguageManager.h"

#include <cctype>

#include "engine/core/PersistentSingleton.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "i18n/LanguageResource.h"
#include "i18n/TranstatedText.h"

void LanguageManager::OnCreate() {
  // When registration is refused, nothing is loaded and the tag and tables stay empty.
  if (!RegisterPersistent(*this, instance)) return;
  const Device& device = GetWorld().Device();
  const std::string picked = GetWorld().Prefs().GetString(prefsKey);
  // The picked language counts only when the run was not given one. A picked "en" is not empty, so
  // it wins over a Romanian system and gives the tag "".
  languageTag = TagFor(!picked.empty() && !device.LanguageForRun() ? picked : device.SystemLanguage());
  if (debugging) languageTag = debuggingTag;
  LoadLanguage();
}

void LanguageManager::SetLanguage(const std::string& language) {
  languageTag = TagFor(language);
  // The new table has to be in place before the labels below read their texts again.
  LoadLanguage();
  // Labels that outlive a screen (the run-long services' panels) read their texts again.
  World& world = GetWorld();
  for (TranstatedText* label : world.Root().GetAllInChildren<TranstatedText>())
    world.Invoke(label, "UpdateText", [label] { label->UpdateText(); });
}

std::string LanguageManager::TagFor(const std::string& systemLanguage) {
  // Tolerates a region ("ro_RO", "ro-MD") and capitals.
  std::string language = systemLanguage.substr(0, systemLanguage.find_first_of("_-"));
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "ro-MD" is cut to "ro" and gives "_ro"; "de" gives "", the default language.
  return language == "ro" ? "_ro" : "";
}

void LanguageManager::LoadLanguage() {
  // Get returns references into these three maps, so a reference held across a load dangles.
  // Clearing missing_ also lets a key be logged again for the new language.
  fields.clear();
  fallback_.clear();
  missing_.clear();
  World& world = GetWorld();
  const auto load = [&world](const std::string& name, std::map<std::string, std::string>& table) {
    AssetRead read = world.Files().ReadAsset(name + ".txt");
    if (!read.ok) return false;
    for (const LanguageResource::Problem& p : LanguageResource::Parse(read.bytes, table))
      world.Log().Write("LanguageManager: " + name + ".txt line " + std::to_string(p.line) + ": " + p.message +
                        "; the line is skipped");
    return true;
  };
  std::string name = ResourceName(languageTag);
  bool loaded = load(name, fields);
  if (!loaded && !languageTag.empty()) {
    // No resource for this language: the default texts, while the tag stays as chosen.
    name = ResourceName("");
    loaded = load(name, fields);
  } else if (!languageTag.empty()) {
    // A failure here is not fatal: the chosen language is loaded, and a key it lacks is then shown
    // as itself.
    load(ResourceName(""), fallback_);  // for keys this language lacks
  }
  loadedFrom_ = name;
  if (!loaded) world.Log().Write("LanguageManager: no language resource " + name);
}

const std::string& LanguageManager::Get(const std::string& key) const {
  if (auto it = fields.find(key); it != fields.end()) return it->second;
  if (auto it = fallback_.find(key); it != fallback_.end()) return it->second;
  // Storing the key as its own text gives the returned reference something to live in, as the
  // caller's string may be a temporary. `added` is true only the first time, which keeps the log
  // to one line per key.
  auto [it, added] = missing_.emplace(key, key);
  // A manager outside a world has no log to write to, but still answers with the key.
  if (added && IsAttached() && GetNode().GetWorld())
    GetWorld().Log().Write("LanguageManager: no text under the key \"" + key + "\" in " +
                           (loadedFrom_.empty() ? std::string("the language table") : loadedFrom_) +
                           "; the key is shown");
  return it->second;
}

std::string LanguageManager::TextOf(TextKey key) {
  const LanguageManager* language = instance.Get();
  return language ? language->Get(key.String()) : std::string();
}

std::string LanguageManager::NameOrTitle(const Prefs& prefs, const std::string& defaultTextKey) const {
  // A "loadId" of -1 stands for no child chosen; with another value the stored name is returned,
  // even if it is empty.
  if (prefs.GetInt("loadId") == -1) return Get(defaultTextKey);
  return prefs.GetString("babyName");
}
