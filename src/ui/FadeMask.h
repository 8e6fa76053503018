// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Image;

// Hides `image` for exactly one frame after creation, then shows it fully opaque in its own
// red, green and blue, whatever alpha it had.
class FadeMask : public Element {
 public:
  Weak<Image> image;

 protected:
  void OnCreate() override;

 private:
  Routine Fade();
};
