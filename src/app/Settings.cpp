// SPDX-License-Identifier: Apache-2.0
#include "app/Settings.h"

#include <system_error>
#include <utility>

#include "children/SaveError.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "i18n/LanguageManager.h"
#include "ui/SoundManager.h"

// Each callback is optional. Left (true) stands for a nonzero unit preference, sound on, and any
// language but "ro".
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
  Prefs& prefs = world.Prefs();
  // Remembers whether the key existed, so that undoing a failed save can remove it again instead
  // of leaving an empty text behind.
  const bool had = prefs.HasKey(LanguageManager::prefsKey);
  const std::string before = prefs.GetString(LanguageManager::prefsKey);
  prefs.SetString(LanguageManager::prefsKey, code);
  prefs.Save();
  LanguageManager* manager = LanguageManager::instance.Get();
  if (const int failure = prefs.SaveFailure()) {
    if (had)
      prefs.SetString(LanguageManager::prefsKey, before);
    else
      prefs.DeleteKey(LanguageManager::prefsKey);
    // The manager has not been switched yet, so its language puts the knob back on the old side.
    if (manager && language) language(manager->Language() != "ro");
    SaveError::Report(world, "The language setting", std::system_error(failure, std::generic_category(), "preferences"),
                      saveError);
    return;
  }
  SaveError::Clear(saveError);
  if (!manager || manager->Language() == code) return;
  manager->SetLanguage(code);
  // Set before the load because the screen being built asks for it; it is static so that it
  // outlives this panel.
  reopen_ = true;
  world.LoadScreen(world.CurrentScreen());
}

// Reads and clears in one step, so one language switch opens the settings only once.
bool Settings::TakeReopenRequest() { return std::exchange(reopen_, false); }

void Settings::OnFrame() {
  if (updateSound) updateSound();
}
