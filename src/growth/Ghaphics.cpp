// SPDX-License-Identifier: Apache-2.0
#include "growth/Ghaphics.h"

#include "engine/core/Node.h"

// Swaps panels through their nodes' active state, hiding before showing; unset panels are skipped.
void Ghaphics::OnClick() {
  if (heightPan && heightPan->ActiveSelf()) heightPan->SetActive(false);
  if (weightPan && weightPan->ActiveSelf()) weightPan->SetActive(false);
  if (graphPan) graphPan->SetActive(true);
}
