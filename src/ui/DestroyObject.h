// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;

// Put on a button and bind OnClick to its click list: the tap destroys `obj` with its
// children. Without an object the tap does nothing.
class DestroyObject : public Element {
 public:
  Weak<Node> obj;

  void OnClick();
};
