// SPDX-License-Identifier: Apache-2.0
#include "growth/ChartSwitch.h"

#include <algorithm>
#include <functional>

#include "engine/core/Node.h"
#include "engine/widgets/DrawnArea.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthService.h"
#include "growth/PercentileText.h"
#include "ui/AfterText.h"

namespace {

// Shown or hidden, only where it draws is drawn again: the page around the charts stays. The
// percentile (written when first shown) and the labels placed after a text are set before
// the panel shows: moved once shown, they would draw the whole canvas again.
void Show(Node& node, bool shown) {
  if (node.ActiveSelf() == shown) return;
  if (shown) {
    for (PercentileText* percentile : node.GetAllInChildren<PercentileText>()) percentile->Write();
    for (AfterText* after : node.GetAllInChildren<AfterText>()) after->Place();
  }
  node.SetActive(shown, DrawnArea(node));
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
