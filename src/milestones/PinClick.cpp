// SPDX-License-Identifier: Apache-2.0
#include "milestones/PinClick.h"

#include "milestones/ToggleClick.h"

// Hands the tap to the toggle that Pin stored last.
void PinClick::OnClick() {
  if (ToggleClick* toggle = clickScript.Get()) toggle->OnClick();
}
