// SPDX-License-Identifier: Apache-2.0
#include "growth/BackToGraphics.h"

#include "engine/core/Node.h"

// Each panel is handled separately, so an unset one does not stop the other.
void BackToGraphics::OnClick() {
  if (panelToOpen) panelToOpen->SetActive(true);
  if (crtPanel && crtPanel->ActiveSelf()) crtPanel->SetActive(false);
}
