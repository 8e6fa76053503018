// SPDX-License-Identifier: Apache-2.0
#include "growth/GraphicsPanelText.h"

#include <cmath>

#include "children/ChildScreen.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/Text.h"
#include "growth/GrowthSeries.h"

// Writes the cached child's height and weight into the panels' labels. OnCreate calls Fill for
// each panel; Fill turns the child's cell into text, and Shown parses, scales and rounds it. With
// inches chosen, a stored 178.13 is shown as 70.13.
std::string GraphicsPanelText::Shown(std::string_view stored, std::string_view column, const Prefs& prefs,
                                     const Numbers& numbers) {
  const auto parsed = numbers.ParseFloat(stored);
  if (!parsed || !std::isfinite(*parsed)) return kNoValue;
  const float display = *parsed * GrowthSeries::ToDisplay(prefs, column);
  // Scaling can overflow a finite value: 2e38 kg is beyond the float range in pounds.
  if (!std::isfinite(display)) return kNoValue;
  return numbers.FormatFloat(static_cast<float>(Numbers::Round2(display)));
}

void GraphicsPanelText::OnCreate() {
  Fill(heightPan.Get(), "height");
  Fill(weightPan.Get(), "weight");
}

void GraphicsPanelText::Fill(Node* panel, const std::string& column) {
  // A panel that is unset or has no label is passed over, and the other one is still filled.
  if (!panel) return;
  Text* label = panel->GetInChildren<Text>();
  if (!label) return;
  World& world = GetWorld();
  ChildScreen* child = ChildScreen::Instance.Get();
  const std::string stored =
      child && child->childCpy ? GrowthSeries::CellText(child->childCpy->Get(column), world.Numbers()) : "";
  label->SetText(Shown(stored, column, world.Prefs(), world.Numbers()));
  label->GetNode().SetRect(Rect::Fill());
}
