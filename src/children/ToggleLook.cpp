// SPDX-License-Identifier: Apache-2.0
#include "children/ToggleLook.h"

#include "children/CheckText.h"
#include "engine/core/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SegmentedControl.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"

// Syncs knob and text colours with the chosen side, doing nothing when neither toggle nor control
// is set. The toggle wins when both exist.
void ToggleLook::Sync() {
  if (!toggle && !control) return;
  if (toggle && control) control->SetSelected(toggle->Left() ? 0 : 1);
  // The check at the top ensures that control is set whenever toggle is not.
  const bool left = toggle ? toggle->Left() : control->Selected() == 0;
  if (!toggle && knobNode) knobNode->SetOffset({left ? leftPos : rightPos, 0.0f});
  if (knob) knob->SetColor(left ? leftColor : rightColor);
  if (leftText) leftText->SetColor(left ? Theme::onAccent : Theme::textSecondary);
  if (rightText) rightText->SetColor(left ? Theme::textSecondary : Theme::onAccent);
}
