// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/DrawnArea.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/ChildClip.h"
#include "engine/widgets/Graphic.h"

namespace {

// How far a drawing that does not say where it paints may reach past its node's rectangle.
constexpr float kReach = 24.0f;

WorldRect Union(const WorldRect& a, const WorldRect& b) {
  if (a.width <= 0.0f || a.height <= 0.0f) return b;
  if (b.width <= 0.0f || b.height <= 0.0f) return a;
  const float l = std::min(a.Left(), b.Left()), r = std::max(a.Right(), b.Right());
  const float bo = std::min(a.Bottom(), b.Bottom()), t = std::max(a.Top(), b.Top());
  return {l, bo, r - l, t - bo};
}

void Add(const Node& n, WorldRect& area) {
  const WorldRect r = n.GetWorldRect();
  bool clips = false;
  for (const auto& element : n.Elements()) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(element.get()))
      area = Union(area, graphic->PaintArea().value_or(
                             WorldRect{r.x - kReach, r.y - kReach, r.width + 2 * kReach, r.height + 2 * kReach}));
    if (const auto* clip = dynamic_cast<const ChildClip*>(element.get()); clip && clip->ClipsChildren()) clips = true;
  }
  if (clips) {
    area = Union(area, r);
    return;
  }
  for (size_t i = 0; i < n.ChildCount(); ++i)
    if (n.Child(i).ActiveSelf()) Add(n.Child(i), area);
}

}  // namespace

WorldRect DrawnArea(const Node& node) {
  WorldRect area;
  Add(node, area);
  return area;
}
