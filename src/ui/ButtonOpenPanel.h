// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;

// Put on a button and bind OnClick to its click list: the tap shows `panel` (or hides it
// when setState is false). Without a panel the tap only logs where it is missing.
class ButtonOpenPanel : public Element {
 public:
  Weak<Node> panel;
  bool setState = true;

  void OnClick();
};
