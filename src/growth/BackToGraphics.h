// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;

// Tap handler that swaps panels: shows `panelToOpen`, then hides `crtPanel` if it is shown.
class BackToGraphics : public Element {
 public:
  Weak<Node> crtPanel;
  Weak<Node> panelToOpen;
  void OnClick();
};
