// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class ToggleClick;

// On the pinned header: a tap closes the open month, as a tap on its row would.
class PinClick : public Element {
 public:
  Weak<ToggleClick> clickScript;
  void OnClick();
};
