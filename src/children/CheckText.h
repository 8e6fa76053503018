// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Text;

// A two-position toggle, on its knob's node: a tap flips it, moves the knob and (when
// configured) stores 1 for left or 0 for right under `prefsString`, saving at once. For a
// setting, which has a `saveError` label, a save that fails puts the knob and the stored value
// back and says why there; a form's toggle only remembers its side and keeps it either way.
class CheckText : public Element {
 public:
  static constexpr const char* leftPosString = "M";
  static constexpr const char* rightPosString = "F";

  bool left = true;
  float leftPos = -37.8f;
  float rightPos = 42.8f;
  bool usePrefString = true;
  std::string prefsString = "sex";
  Weak<Text> saveError;

  bool Left() const { return left; }
  // Moves the knob to that side without storing anything.
  void Left(bool value) {
    left = value;
    UpdatePosition();
  }
  // Left(bool) for a panel to call later; does nothing once this toggle is gone.
  std::function<void(bool)> KnobPlacer();
  const std::string& currentString() const { return currentString_; }

  void OnClick();
  void UpdatePosition();

 protected:
  void OnStart() override { currentString_ = leftPosString; }

 private:
  std::string currentString_;
};
