// SPDX-License-Identifier: Apache-2.0
#include "children/SelectChild.h"

#include "children/ChildEntry.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "ui/ScreenNames.h"

void SelectChild::OnCreate() { entry = Weak<ChildEntry>(GetNode().Get<ChildEntry>()); }

void SelectChild::SwapScene() {
  if (!entry) return;
  Prefs& prefs = GetWorld().Prefs();
  // Saved before the overview loads, so it reads this child.
  prefs.SetInt("loadId", entry->id());
  prefs.Save();
  GetWorld().LoadScreen(ScreenNames::overview);
}
