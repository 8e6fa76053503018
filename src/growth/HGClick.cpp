// SPDX-License-Identifier: Apache-2.0
#include "growth/HGClick.h"

#include "engine/core/Node.h"

// Swaps two panels, skipping either one that is not set.
void HGClick::OnClick() {
  if (heightPan) heightPan->SetActive(true);
  if (graphPan) graphPan->SetActive(false);
}
