// SPDX-License-Identifier: Apache-2.0
#include "app/Settings.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "i18n/LanguageManager.h"
#include "ui/SoundManager.h"

void Settings::OnCreate() {
  Prefs& prefs = GetWorld().Prefs();
  if (height) height(prefs.GetInt("options_metric") != 0);
  if (weight) weight(prefs.GetInt("options_kg") != 0);
  if (sound) sound(SoundManager::SoundOn(prefs));
  if (const LanguageManager* manager = LanguageManager::instance.Get(); manager && language)
    language(manager->Language() != "ro");
}

void Settings::SetLanguage(const std::string& code) {
  World& world = GetWorld();
  world.Prefs().SetString(LanguageManager::prefsKey, code);
  world.Prefs().Save();
  LanguageManager* manager = LanguageManager::instance.Get();
  if (!manager || manager->Language() == code) return;
  manager->SetLanguage(code);
  reopen_ = true;
  world.LoadScreen(world.CurrentScreen());
}

bool Settings::TakeReopenRequest() { return std::exchange(reopen_, false); }

void Settings::OnFrame() {
  if (updateSound) updateSound();
}
