// SPDX-License-Identifier: Apache-2.0
#include "growth/ChartDots.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Canvas.h"

namespace {
// The radius is half the shorter side, so the disc stays inside a node that isn't square: 30 by 20
// gives a radius of 10.
std::pair<Vec2, float> Disc(const Node& n) {
  const WorldRect r = n.GetWorldRect();
  return {r.Center(), 0.5f * std::min(r.width, r.height)};
}
}  // namespace

void ChartDots::OnDraw(Canvas& canvas) {
  std::vector<std::pair<Vec2, float>> discs, holes;
  const Node& layer = GetNode();
  discs.reserve(layer.ChildCount());
  for (size_t i = 0; i < layer.ChildCount(); ++i) {
    const Node& point = layer.Child(i);
    // A point that is hidden, destroyed or culled is skipped with its whole subtree, so its hole
    // is not collected either.
    if (!point.ActiveSelf() || point.IsDestroyed() || point.IsCulled()) continue;
    for (size_t k = 0; k < point.ChildCount(); ++k) {
      const Node& dot = point.Child(k);
      if (dot.Name() != "dot" || !dot.ActiveSelf() || dot.IsDestroyed()) continue;
      discs.push_back(Disc(dot));
      for (size_t h = 0; h < dot.ChildCount(); ++h)
        if (const Node& hole = dot.Child(h); hole.Name() == "off-axis" && hole.ActiveSelf() && !hole.IsDestroyed())
          holes.push_back(Disc(hole));
    }
  }
  // Holes are filled in a second pass over the discs; in the reverse order the discs would cover
  // them.
  canvas.FillCircles(discs, DrawColor());
  canvas.FillCircles(holes, holeColor);
}
