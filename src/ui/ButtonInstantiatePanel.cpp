// SPDX-License-Identifier: Apache-2.0
#include "ui/ButtonInstantiatePanel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

void ButtonInstantiatePanel::OnStart() { staticCanvas = canvas; }

// The cast comes before the subtraction, so small counts go negative and are clamped instead of
// wrapping: 6 children give index 2, and 3 give -1, hence 0.
int ButtonInstantiatePanel::PanelIndex(size_t childCount) { return std::max(static_cast<int>(childCount) - 1 - 3, 0); }

void ButtonInstantiatePanel::OnClick() {
  Node* parent = canvas.Get();
  if (!parent || !panel) {
    GetWorld().Log().Write("Panel template or canvas not set at " + GetNode().Name());
    return;
  }
  const size_t before = parent->ChildCount();
  panel(*parent);
  if (parent->ChildCount() == before) return;  // the template built nothing
  // Only the last child is moved, so a template that adds several leaves the others at the end.
  Node& added = parent->Child(parent->ChildCount() - 1);
  added.SetSiblingIndex(PanelIndex(parent->ChildCount()));
}
