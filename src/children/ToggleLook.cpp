#include "children/ToggleLook.h"

#include "children/CheckText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"

void ToggleLook::OnLateFrame() {
  if (!toggle) return;
  const bool left = toggle->Left();
  if (knob) knob->SetColor(left ? leftColor : rightColor);
  if (leftText) leftText->SetColor(left ? Theme::onAccent : Theme::textSecondary);
  if (rightText) rightText->SetColor(left ? Theme::textSecondary : Theme::onAccent);
}
