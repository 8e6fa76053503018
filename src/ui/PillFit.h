// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "engine/widgets/Theme.h"

class Text;

// Keeps a pill button's text at least `padding` from both ends of the pill, in every language:
// when the text is wider, the pill grows up to `maxWidth` (keeping the side `keep` names where
// it is), and when that is not enough the type gets smaller a step at a time, down to
// `minFontSize`. It looks after each frame's updates, so a text that a translation sets counts.
class PillFit : public Element {
 public:
  enum class Keep { Centre, Left, Right };

  Weak<Text> label;
  float padding = Theme::pillPadding;
  float maxWidth = 0.0f;  // 0 or less: the pill keeps its width
  Keep keep = Keep::Centre;
  float fontStep = 2.0f;
  float minFontSize = 18.0f;

  // Fits the pill to the label's text now.
  void Fit();

 protected:
  void OnLateFrame() override;

 private:
  std::string fitted_;
  bool done_ = false;
};
