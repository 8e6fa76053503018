// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/FocusRing.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Theme.h"

namespace FocusRing {

// Decides whether the focus ring shows on an element, strokes it, and marks its area for
// redrawing. The router's focus and visibility are read at each draw, so nothing is stored here.
bool Shown(const Element& element) {
  const InputRouter* router = InputRouter::Of(element.GetWorld());
  return router && router->FocusRingVisible() && router->Focused() == &element;
}

namespace {
WorldRect Grown(const WorldRect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}
}  // namespace

void Draw(Canvas& canvas, const WorldRect& rect, float cornerRadius) {
  // The stroke is centred on its path, so half its width is added to keep the inner edge
  // focusRingGap away.
  const float gap = Theme::focusRingGap + Theme::focusRingWidth / 2;
  const WorldRect ring = Grown(rect, gap);
  // Growing the radius by the same gap keeps the corners concentric; a square control keeps a
  // square ring.
  canvas.StrokeRect(ring, Theme::focusRing, Theme::focusRingWidth, cornerRadius > 0 ? cornerRadius + gap : 0.0f);
}

void DrawIfShown(Canvas& canvas, const Element& element, float cornerRadius) {
  if (Shown(element)) Draw(canvas, element.GetNode().GetWorldRect(), cornerRadius);
}

void MarkChanged(const Element& element) {
  if (!element.IsAlive() || !element.IsAttached()) return;
  Node& node = element.GetNode();
  // Done even for a hidden node, before the return below.
  node.InvalidateLayers();
  World* world = node.GetWorld();
  if (!world || !node.ActiveInHierarchy()) return;
  // The stroke's outer edge, and a unit more for its antialiased pixels.
  world->MarkDirty(Grown(node.GetWorldRect(), Theme::focusRingGap + Theme::focusRingWidth + 1.0f));
}

}  // namespace FocusRing
