// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"

// Hides its own node when the pointer is released outside the node's rectangle, wherever
// the press began; a release inside changes nothing.
class OutsideTouch : public Element {
 protected:
  void OnFrame() override;
};
