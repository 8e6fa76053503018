// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Image;

// Pulses the alpha of `image` between 0 and 1 while active, each half-cycle lasting
// `duration` seconds and easing out. It starts transparent and growing, or, with
// startTransparent set, opaque and fading out.
class PulseEffect : public Element {
 public:
  float duration = 1.0f;
  bool startTransparent = false;
  Weak<Image> image;
  bool growing = true;
  float currentTime = 0.0f;

 protected:
  void OnStart() override;
  void OnFrame() override;
};
