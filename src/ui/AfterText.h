// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Text;

// Keeps its node just after the text of `number`, whatever that text's width: every frame
// the node's x offset becomes the number's x offset plus its laid-out width plus `gap`.
class AfterText : public Element {
 public:
  Weak<Text> number;
  float gap = 10.0f;

  // Places the node now, also while it is hidden (so that showing it moves nothing).
  void Place();

 protected:
  void OnLateFrame() override;
};
