// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class CheckText;
class Image;
class Node;
class SegmentedControl;
class Text;

// Keeps a two-sided control's look in step with its side, every frame: the knob takes
// `leftColor` or `rightColor`, and the text of the chosen side reads on the knob while the
// other one is dimmed. With a toggle, the toggle's side is the one shown (the settings set it
// from the store) and the toggle moves the knob; without one, the control's side is shown and
// the knob goes to `leftPos` or `rightPos`.
class ToggleLook : public Element {
 public:
  Weak<SegmentedControl> control;
  Weak<CheckText> toggle;
  Weak<Node> knobNode;
  Weak<Image> knob;
  Weak<Text> leftText, rightText;
  Color leftColor, rightColor;
  float leftPos = 0.0f, rightPos = 0.0f;

 protected:
  void OnShow() override { Sync(); }
  void OnLateFrame() override { Sync(); }

 private:
  void Sync();
};
