// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class InputField;

// Tap handler that opens a text field for typing: shows it, selects it and activates it.
class HEdit : public Element {
 public:
  Weak<InputField> field;
  void OnClick();
};
