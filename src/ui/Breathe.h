// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Vec2.h"

// A slow breathing of its node's size while active: soft, never a blink. The size swings
// from `baseSize` up to `depth` larger and back, once every `period` seconds.
class Breathe : public Element {
 public:
  Vec2 baseSize{260.0f, 208.0f};
  float period = 1.6f;
  float depth = 0.06f;

 protected:
  void OnFrame() override;

 private:
  float elapsed_ = 0.0f;
};
