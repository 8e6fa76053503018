// SPDX-License-Identifier: Apache-2.0
#include "ui/Breathe.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"

void Breathe::OnFrame() {
  elapsed_ += GetWorld().DeltaTime();
  // The cosine starts at 1, so the scale starts at 1 without a jump. At the defaults it peaks at
  // 1.06 after 0.8 seconds, a width of 275.6.
  const float s = 1.0f + depth * 0.5f * (1.0f - std::cos(elapsed_ * 6.2831853f / period));
  GetNode().SetSize({baseSize.x * s, baseSize.y * s});
}
