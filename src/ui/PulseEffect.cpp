// SPDX-License-Identifier: Apache-2.0
#include "ui/PulseEffect.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/widgets/Image.h"

void PulseEffect::OnStart() {
  growing = !startTransparent;
  if (Image* target = image.Get()) target->SetColor(target->GetColor().WithAlpha(startTransparent ? 1.0f : 0.0f));
  currentTime = 0.0f;
}

void PulseEffect::OnFrame() {
  Image* target = image.Get();
  if (!target) return;
  currentTime += GetWorld().DeltaTime();
  // From the current alpha each frame, so every half-cycle eases out and ends on its target.
  const float t = duration > 0.0f ? std::clamp(currentTime / duration, 0.0f, 1.0f) : 1.0f;
  const Color color = target->GetColor();
  const float goal = growing ? 1.0f : 0.0f;
  target->SetColor(color.WithAlpha(color.a + (goal - color.a) * t));
  if (currentTime >= duration) {
    currentTime = 0.0f;
    growing = !growing;
  }
}
