#include "app/Settings.h"

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

void Settings::OnCreate() {
  Prefs& prefs = GetWorld().Prefs();
  if (height) height(prefs.GetInt("options_metric") != 0);
  if (weight) weight(prefs.GetInt("options_kg") != 0);
  if (sound) sound(prefs.GetInt("options_sound") != 0);
}

void Settings::OnFrame() {
  if (updateSound) updateSound();
}
