// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;

// Put on a button and bind OnClick to its click list: the tap builds a new panel from
// `panel` under `canvas` and places it three places before the end of the canvas's
// children, so the three children that were last stay drawn above it (first place when the
// canvas holds fewer). On start it registers its canvas as `staticCanvas`, where other
// screens attach their own panels; the last one to start wins, across screens.
class ButtonInstantiatePanel : public Element {
 public:
  // Builds the panel as one new child of the node it is given.
  std::function<void(Node&)> panel;
  Weak<Node> canvas;
  static inline Weak<Node> staticCanvas;

  void OnClick();

  // The sibling index of a panel added as the last of `childCount` children.
  static int PanelIndex(size_t childCount);

 protected:
  void OnStart() override;
};
