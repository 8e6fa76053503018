// SPDX-License-Identifier: Apache-2.0
#include "ui/SoundManager.h"

#include "engine/core/PersistentSingleton.h"
#include "engine/core/World.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

void SoundManager::OnCreate() {
  // Without a successful registration this copy loads no sounds.
  if (!RegisterPersistent(*this, instance)) return;
  LoadSound(click);
  LoadSound(achievement);
}

// The relative path is also the name the sound is played by, so it must be the same string in Load
// and Play.
void SoundManager::LoadSound(const std::string& path) {
  World& world = GetWorld();
  // A sound that cannot be loaded stays silent; the app goes on without it.
  if (!world.Audio().Load(path, Files::Join(world.Files().AssetFolder(), path)))
    world.Log().Write("SoundManager: could not load the sound " + path);
}

bool SoundManager::SoundOn(const Prefs& prefs) { return prefs.GetInt("options_sound") == 1; }

void SoundManager::UpdateSettings() { isEnabled = SoundOn(GetWorld().Prefs()); }

// Static and without arguments, so it can be handed over as a plain callback, and it does nothing
// while no instance is registered.
void SoundManager::UpdateRegistered() {
  if (SoundManager* s = instance.Get()) s->UpdateSettings();
}

// Tests the flag read last, not the preference, so a changed setting counts from the next
// UpdateSettings on.
void SoundManager::PlayeClickSound() {
  if (isEnabled) GetWorld().Audio().Play(click);
}

void SoundManager::PlayAchievementSound() {
  if (isEnabled) GetWorld().Audio().Play(achievement);
}
