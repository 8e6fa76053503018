// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/FocusRing.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Theme.h"

namespace FocusRing {

bool Shown(const Element& element) {
  const InputRouter* router = InputRouter::Of(element.GetWorld());
  return router && router->FocusRingVisible() && router->Focused() == &element;
}

void Draw(Canvas& canvas, const WorldRect& rect, float cornerRadius) {
  const float gap = Theme::focusRingGap + Theme::focusRingWidth / 2;
  const WorldRect ring{rect.x - gap, rect.y - gap, rect.width + 2 * gap, rect.height + 2 * gap};
  canvas.StrokeRect(ring, Theme::focusRing, Theme::focusRingWidth, cornerRadius > 0 ? cornerRadius + gap : 0.0f);
}

void DrawIfShown(Canvas& canvas, const Element& element, float cornerRadius) {
  if (Shown(element)) Draw(canvas, element.GetNode().GetWorldRect(), cornerRadius);
}

}  // namespace FocusRing
