// SPDX-License-Identifier: Apache-2.0
#include "growth/ChartSwitch.h"

#include <algorithm>
#include <functional>

#include "engine/core/Node.h"
#include "engine/render/ChildClip.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthService.h"
#include "growth/PercentileText.h"
#include "ui/AfterText.h"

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

// Where `node` and what it holds draw: where each graphic paints (a panel that only holds
// cards spans the page, and paints nothing); hidden ones draw nothing, and what a clipping
// node holds draws within it.
WorldRect Reach(const Node& node) {
  WorldRect area;
  std::function<void(const Node&)> add = [&](const Node& n) {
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
      if (n.Child(i).ActiveSelf()) add(n.Child(i));
  };
  add(node);
  return area;
}

// Shown or hidden, only where it draws is drawn again: the page around the charts stays. The
// percentile (written when first shown) and the labels placed after a text are set before
// the panel shows: moved once shown, they would draw the whole canvas again.
void Show(Node& node, bool shown) {
  if (node.ActiveSelf() == shown) return;
  if (shown) {
    for (PercentileText* percentile : node.GetAllInChildren<PercentileText>()) percentile->Write();
    for (AfterText* after : node.GetAllInChildren<AfterText>()) after->Place();
  }
  node.SetActive(shown, Reach(node));
}

void Mark(const Weak<Node>& panel, const Weak<Node>& pill, const Weak<Text>& label, bool chosen, Color chosenColor,
          Color otherColor) {
  if (panel) Show(*panel, chosen);
  if (pill) Show(*pill, chosen);
  if (label) label->SetColor(chosen ? chosenColor : otherColor);
}

}  // namespace

void ChartSwitch::Show(GrowthMeasure measure) {
  const bool weight = measure == GrowthMeasure::Weight;
  // The chosen panel opens before the other closes, as a tap on a choice does.
  Mark(weight ? weightPanel : heightPanel, weight ? weightPill : heightPill, weight ? weightLabel : heightLabel, true,
       chosenColor, otherColor);
  Mark(weight ? heightPanel : weightPanel, weight ? heightPill : weightPill, weight ? heightLabel : weightLabel, false,
       chosenColor, otherColor);
  if (GrowthService* service = GrowthService::instance.Get()) service->shownChart = measure;
}

GrowthMeasure ChartSwitch::Remembered() {
  const GrowthService* service = GrowthService::instance.Get();
  return service ? service->shownChart : GrowthMeasure::Length;
}
