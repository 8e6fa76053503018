// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/DimAround.h"

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Canvas.h"

// Fills the node's rectangle with the dim colour, leaving out a hole under the card. The hole is
// cut by painting four bands around it; when there is no usable card or hole, one fill covers
// everything.
void DimAround::OnDraw(Canvas& canvas) {
  if (color.a <= 0.0f) return;
  const WorldRect all = GetNode().GetWorldRect();
  const Node* card = opaque.Get();
  if (!card || !card->ActiveInHierarchy() || card->IsDestroyed()) {
    canvas.FillRect(all, color);
    return;
  }
  // The card's rectangle less its rounded corners' rows, shrunk to whole device pixels.
  const WorldRect c = card->GetWorldRect();
  const float d = canvas.PixelDensity();
  // Rounds inward to whole pixels, so the bands reach under the card's edge: at density 2, a left
  // edge of 10.3 becomes ceil(20.6) / 2 = 10.5.
  const float left = std::ceil(c.Left() * d) / d, right = std::floor(c.Right() * d) / d;
  const float bottom = std::ceil((c.Bottom() + cornerRadius) * d) / d;
  const float top = std::floor((c.Top() - cornerRadius) * d) / d;
  // An empty hole, or one reaching outside the node, would give bands of negative size.
  if (!(left < right && bottom < top) || left < all.Left() || right > all.Right() || bottom < all.Bottom() ||
      top > all.Top()) {
    canvas.FillRect(all, color);
    return;
  }
  const std::vector<WorldRect> bands = {
      {all.Left(), top, all.width, all.Top() - top},                 // above the card's straight sides
      {all.Left(), all.Bottom(), all.width, bottom - all.Bottom()},  // below them
      {all.Left(), bottom, left - all.Left(), top - bottom},         // beside them
      {right, bottom, all.Right() - right, top - bottom},
  };
  canvas.FillRects(bands, color);
}
