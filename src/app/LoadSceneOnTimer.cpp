// SPDX-License-Identifier: Apache-2.0
#include "app/LoadSceneOnTimer.h"

#include "engine/core/World.h"
#include "ui/ScreenNames.h"

void LoadSceneOnTimer::OnFrame() {
  World& world = GetWorld();
  if (progress < waitTime) {
    progress += world.DeltaTime();
    // An idle host sleeps until the wait is over instead of counting frames nobody asked for.
    world.WakeIn(waitTime - progress);
  } else {
    world.LoadScreen(ScreenNames::main);
  }
}
