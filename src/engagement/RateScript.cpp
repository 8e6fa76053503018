// SPDX-License-Identifier: Apache-2.0
#include "engagement/RateScript.h"

#include <string>

#include "engine/core/PersistentSingleton.h"
#include "engine/core/World.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

// Decides at each launch whether to show the rating panel, from three integers kept in the
// preferences. OnCreate registers the instance, and OnStart goes on only for that one, so a
// duplicate does not count the launch twice. The first prompt sets the count back to 0, and later
// prompts are measured from there. Once Rate has stored the choice, OnStart returns before
// counting, until Reset clears it.
void RateScript::OnCreate() { RegisterPersistent(*this, instance); }

void RateScript::OnStart() {
  if (instance.Get() != this) return;
  World& world = GetWorld();
  Prefs& prefs = world.Prefs();
  if (debugReset) Reset();
  if (prefs.GetInt(kRatedKey) == 1) return;

  const int count = prefs.GetInt(kOpenCountKey) + 1;
  world.Log().Write(std::to_string(count));
  prefs.SetInt(kOpenCountKey, count);
  if (prefs.GetInt(kShowedFirstTimeKey) == 1) {
    // With the default rate of 3 and a first prompt at launch 4, the restarted count reaches 3 and
    // 6 at launches 7 and 10.
    if (count % EffectiveShowRate() == 0) ShowRatePopUp();
  } else if (count == firstPopShow) {
    ShowRatePopUp();
    prefs.SetInt(kShowedFirstTimeKey, 1);
    prefs.SetInt(kOpenCountKey, 0);
  }
  prefs.Save();
}

int RateScript::EffectiveShowRate() {
  // The result is used as a divisor in OnStart, so a rate of 0 must not get through.
  if (showRate >= 1) return showRate;
  GetWorld().Log().Write("RateScript: showRate " + std::to_string(showRate) + " is below 1; using 1");
  return 1;
}

void RateScript::Rate() {
  World& world = GetWorld();
  if (link.empty())
    world.Log().Write("RateScript: no store page address is configured");
  else
    world.Browser().Open(link);
  // The choice is stored even when no link is configured, so the prompt does not come back.
  world.Prefs().SetInt(kRatedKey, 1);
  HidePopUp();
}

void RateScript::DontRate() { HidePopUp(); }

void RateScript::ShowRatePopUp() {
  if (popPanel) popPanel->SetActive(true);
}

void RateScript::HidePopUp() {
  if (popPanel) popPanel->SetActive(false);
}

void RateScript::Reset() {
  Prefs& prefs = GetWorld().Prefs();
  prefs.SetInt(kRatedKey, 0);
  prefs.SetInt(kOpenCountKey, 0);
  prefs.SetInt(kShowedFirstTimeKey, 0);
  prefs.Save();
}
