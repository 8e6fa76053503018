// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Prefs;

// The run-long service that owns the click and achievement sounds and whether they play.
// Sound is off until the preference "options_sound" holds exactly 1.
class SoundManager : public Element {
 public:
  static inline Weak<SoundManager> instance;
  // The two sounds, as paths inside the asset folder.
  std::string click = "sounds/click.wav";
  std::string achievement = "sounds/achievement.wav";
  bool isEnabled = false;

  // Re-reads "options_sound": on exactly when it is 1 (a missing key reads 0).
  void UpdateSettings();
  // The one rule for the stored flag, for the sounds and the settings toggle alike.
  static bool SoundOn(const Prefs& prefs);
  // UpdateSettings on the registered instance, when there is one.
  static void UpdateRegistered();
  void PlayeClickSound();
  void PlayAchievementSound();

 protected:
  void OnCreate() override;
  void OnStart() override { UpdateSettings(); }

 private:
  void LoadSound(const std::string& path);
};
