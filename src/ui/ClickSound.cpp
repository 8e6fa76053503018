// SPDX-License-Identifier: Apache-2.0
#include "ui/ClickSound.h"

#include "ui/SoundManager.h"

void ClickSound::OnClick() {
  // Looking the service up on each click also finds one registered later.
  if (SoundManager* sound = SoundManager::instance.Get()) sound->PlayeClickSound();
}
