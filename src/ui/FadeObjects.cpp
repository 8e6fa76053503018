// SPDX-License-Identifier: Apache-2.0
#include "ui/FadeObjects.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/widgets/Graphic.h"

void FadeObjects::OnCreate() {
  SetAlpha(0.0f);
  progress = 0.0f;
}

void FadeObjects::OnFrame() {
  if (progress >= fadeTime) return;
  progress += GetWorld().DeltaTime();
  // A fade time of 0 or less shows the targets at once.
  SetAlpha(fadeTime > 0.0f ? std::clamp(progress / fadeTime, 0.0f, 1.0f) : 1.0f);
}

void FadeObjects::SetAlpha(float alpha) {
  for (const auto& target : targets)
    if (Graphic* g = target.Get()) g->SetColor(g->GetColor().WithAlpha(alpha));
}
