// SPDX-License-Identifier: Apache-2.0
#include "ui/ButtonOpenPanel.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

void ButtonOpenPanel::OnClick() {
  // The handle is resolved at each tap; an empty one falls through to the log line.
  if (Node* node = panel.Get()) {
    node->SetActive(setState);
    return;
  }
  GetWorld().Log().Write("Panel reference not set at " + GetNode().Name());
}
