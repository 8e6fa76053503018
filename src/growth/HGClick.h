// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;

// Tap handler that goes back from the chart panel to the height panel.
class HGClick : public Element {
 public:
  Weak<Node> heightPan;
  Weak<Node> graphPan;
  void OnClick();
};
