// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/Graphic.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"

// Holds a graphic's own colour and its cross-fade colour, and asks for a redraw when either
// changes. A fade is a routine that moves the second colour once per frame through SetFade.
void Graphic::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  Repaint();
}

void Graphic::SetFade(Color fade) {
  if (fade_ == fade) return;
  fade_ = fade;
  Repaint();
}

void Graphic::Repaint() const {
  if (IsAlive() && IsAttached()) GetNode().InvalidateLayers();
  World* world = IsAlive() ? GetNode().GetWorld() : nullptr;
  // Hidden, it shows nothing now; showing it again redraws the canvas.
  if (!world || !GetNode().ActiveInHierarchy()) return;
  if (const std::optional<WorldRect> area = PaintArea())
    world->MarkDirty(*area, GetNode());
  else
    world->MarkDirtyBy(GetNode());
}

bool Graphic::Contains(Vec2 point) const { return GetNode().GetWorldRect().Contains(point); }

void Graphic::CrossFadeColor(Color target, float seconds) {
  // The new number makes a fade still running stop at its next frame, even when the colour is set
  // at once below.
  const uint64_t generation = ++fadeGeneration_;
  if (seconds <= 0.0f || !GetNode().GetWorld() || !IsActive()) {
    SetFade(target);
    return;
  }
  StartRoutine(Fade(fade_, target, seconds, generation));
}

Routine Graphic::Fade(Color from, Color to, float seconds, uint64_t generation) {
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    co_await NextFrame();
    if (generation != fadeGeneration_) co_return;
    elapsed += GetWorld().DeltaTime();
    // The cap makes the last step land exactly on `to`: over 0.1 s with frames of 0.04 s, the
    // fractions are 0.4, 0.8 and 1.
    SetFade(Color::Lerp(from, to, std::min(elapsed / seconds, 1.0f)));
  }
}
