// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;

// Tap handler that leaves the value panels for the chart panel: hides the height and weight
// panels, then shows the chart panel when one is configured.
class Ghaphics : public Element {
 public:
  Weak<Node> weightPan;
  Weak<Node> heightPan;
  Weak<Node> graphPan;
  void OnClick();
};
