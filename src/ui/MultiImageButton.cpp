// SPDX-License-Identifier: Apache-2.0
#include "ui/MultiImageButton.h"

#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

// Dropping the collected list makes the next tint gather the new target's graphics. After the
// start they take the current state's colour at once.
void MultiImageButton::SetTargetGraphic(Graphic& graphic) {
  targetGraphic_ = Weak<Graphic>(graphic);
  m_graphics.clear();
  built_ = false;
  if (following_) Follow(CurrentState(), true);
}

// The list is gathered once per target, so a graphic added below it later is left out until
// SetTargetGraphic runs again. Without a live target built_ stays false and a later call tries
// again.
const std::vector<Weak<Graphic>>& MultiImageButton::Graphics() {
  if (!built_) {
    if (Graphic* target = targetGraphic_.Get()) {
      for (Graphic* g : target->GetNode().GetAllInChildren<Graphic>()) m_graphics.emplace_back(g);
      built_ = true;
    }
  }
  return m_graphics;
}

void MultiImageButton::ColorTween(Color targetColor, bool instant) {
  if (!targetGraphic_) return;
  const float seconds = instant ? 0.0f : Colors().fadeDuration;
  for (const auto& g : Graphics())
    if (Graphic* graphic = g.Get()) graphic->CrossFadeColor(targetColor, seconds);
}

void MultiImageButton::DoStateTransition(State state, bool instant) {
  // Tested first, so an inactive button neither tints nor throws for its transition.
  if (!IsActive()) return;
  if (transition != Transition::ColorTint)
    throw std::logic_error("MultiImageButton on " + GetNode().Name() +
                           ": only the colour tint transition is supported");
  // StateColor gives every state's colour (selected included) times the multiplier.
  ColorTween(StateColor(state), instant);
}

void MultiImageButton::Follow(State state, bool instant) {
  try {
    DoStateTransition(state, instant);
  } catch (const std::logic_error& e) {
    GetWorld().Log().Write(e.what());
  }
}

void MultiImageButton::OnStart() {
  following_ = true;
  Follow(CurrentState(), true);
}

// Changes before OnStart are dropped; OnStart makes up for them by applying the state current by
// then, without a fade.
void MultiImageButton::OnStateChanged(State state, bool instant) {
  if (following_) Follow(state, instant);
}
