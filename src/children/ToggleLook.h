#pragma once

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class CheckText;
class Image;
class Text;

// Keeps a two-position toggle's look in step with its side, every frame: the knob takes
// `leftColor` or `rightColor`, and the text of the chosen side reads on the knob while the
// other one is dimmed.
class ToggleLook : public Element {
 public:
  Weak<CheckText> toggle;
  Weak<Image> knob;
  Weak<Text> leftText, rightText;
  Color leftColor, rightColor;

 protected:
  void OnLateFrame() override;
};
