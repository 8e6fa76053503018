// SPDX-License-Identifier: Apache-2.0
#include "app/DisclaimerPop.h"

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

// The flag is stored even when no panel is set, so later starts return at the first check.
void DisclaimerPop::OnStart() {
  Prefs& prefs = GetWorld().Prefs();
  if (prefs.GetInt("showedDisclaimer") != 0) return;
  if (disclaimer) disclaimer->SetActive(true);
  prefs.SetInt("showedDisclaimer", 1);
  prefs.Save();
}
