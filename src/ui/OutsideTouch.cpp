#include "ui/OutsideTouch.h"

#include "engine/core/World.h"
#include "ui/PointerReleases.h"

void OutsideTouch::OnStart() { PointerReleases::Of(GetWorld()); }

void OutsideTouch::OnFrame() {
  auto* releases = dynamic_cast<PointerReleases*>(GetWorld().GetInputHandler());
  if (!releases) return;
  const WorldRect rect = GetNode().GetWorldRect();
  for (Vec2 point : releases->ThisFrame()) {
    if (!rect.Contains(point)) {
      GetNode().SetActive(false);
      return;
    }
  }
}
