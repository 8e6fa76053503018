// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;

// Mirrors `target` by negating its scale on the chosen axes; a second Flip restores it.
class FlipUiElement : public Element {
 public:
  Weak<Node> target;
  bool horizontal = false;
  bool vertical = false;

  void Flip();
};
