// SPDX-License-Identifier: Apache-2.0
#include "growth/ChartSwitch.h"

#include "engine/core/Node.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthService.h"

namespace {
void Mark(const Weak<Node>& panel, const Weak<Node>& pill, const Weak<Text>& label, bool chosen, Color chosenColor,
          Color otherColor) {
  if (panel) panel->SetActive(chosen);
  if (pill) pill->SetActive(chosen);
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
