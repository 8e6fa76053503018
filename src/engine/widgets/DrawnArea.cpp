// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/DrawnArea.h"

#include "engine/core/Node.h"
#include "engine/render/ChildClip.h"
#include "engine/widgets/Graphic.h"

namespace {

// How far a drawing that does not say where it paints may reach past its node's rectangle.
constexpr float kReach = 24.0f;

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
