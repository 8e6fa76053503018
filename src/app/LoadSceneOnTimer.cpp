#include "app/LoadSceneOnTimer.h"

#include "engine/core/World.h"
#include "ui/ScreenNames.h"

void LoadSceneOnTimer::OnFrame() {
  World& world = GetWorld();
  if (progress < waitTime)
    progress += world.DeltaTime();
  else
    world.LoadScreen(ScreenNames::main);
}
