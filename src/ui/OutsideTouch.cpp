// SPDX-License-Identifier: Apache-2.0
#include "ui/OutsideTouch.h"

#include "engine/core/World.h"
#include "engine/widgets/InputRouter.h"

void OutsideTouch::OnFrame() {
  InputRouter* router = InputRouter::Of(GetWorld());
  if (!router) return;
  const WorldRect rect = GetNode().GetWorldRect();
  // One release outside is enough to hide the node, even when another in the same frame lands
  // inside.
  for (Vec2 point : router->ReleasesThisFrame()) {
    if (!rect.Contains(point)) {
      GetNode().SetActive(false);
      return;
    }
  }
}
