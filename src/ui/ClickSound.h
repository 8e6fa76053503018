// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"

// Put on a button and bind OnClick to its click list: the tap plays the click sound when a
// sound service is registered and sound is on.
class ClickSound : public Element {
 public:
  void OnClick();
};
