#include "app/Settings.h"

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "ui/SoundManager.h"

void Settings::OnCreate() {
  Prefs& prefs = GetWorld().Prefs();
  if (height) height(prefs.GetInt("options_metric") != 0);
  if (weight) weight(prefs.GetInt("options_kg") != 0);
  if (sound) sound(SoundManager::SoundOn(prefs));
}

void Settings::OnFrame() {
  if (updateSound) updateSound();
}
