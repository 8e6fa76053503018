#include "app/LoadSceneOnTimer.h"

#include "engine/core/World.h"

void LoadSceneOnTimer::OnFrame() {
  World& world = GetWorld();
  if (progress < waitTime)
    progress += world.DeltaTime();
  else
    world.LoadScreen("Main");
}
