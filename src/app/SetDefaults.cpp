// SPDX-License-Identifier: Apache-2.0
#include "app/SetDefaults.h"

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

// ChildImage takes -1 to mean that no child is chosen.
void SetDefaults::SetDefaultChild(World& world) {
  world.Prefs().SetInt("loadId", -1);
  world.Prefs().Save();
}
