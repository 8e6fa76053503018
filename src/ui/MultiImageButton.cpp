#include "ui/MultiImageButton.h"

#include <stdexcept>

#include "engine/core/Node.h"

namespace {
bool SameColors(const ColorBlock& a, const ColorBlock& b) {
  return a.normal == b.normal && a.highlighted == b.highlighted && a.pressed == b.pressed && a.selected == b.selected &&
         a.disabled == b.disabled && a.colorMultiplier == b.colorMultiplier && a.fadeDuration == b.fadeDuration;
}
}  // namespace

void MultiImageButton::SetTargetGraphic(Graphic& graphic) {
  targetGraphic_ = Weak<Graphic>(graphic);
  m_graphics.clear();
  built_ = false;
  applied_ = false;
}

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
  if (!IsActive()) return;
  if (transition != Transition::ColorTint)
    throw std::logic_error("MultiImageButton on " + GetNode().Name() +
                           ": only the colour tint transition is supported");
  // StateColor gives every state's colour (selected included) times the multiplier.
  ColorTween(StateColor(state), instant);
}

void MultiImageButton::Follow(bool instant) {
  applied_ = true;
  applied_state_ = CurrentState();
  applied_colors_ = Colors();
  DoStateTransition(applied_state_, instant);
}

void MultiImageButton::OnStart() { Follow(true); }

void MultiImageButton::OnLateFrame() {
  if (!applied_ || applied_state_ != CurrentState() || !SameColors(applied_colors_, Colors())) Follow(!applied_);
}

void MultiImageButton::OnPointerEnter() {
  Button::OnPointerEnter();
  Follow(false);
}
void MultiImageButton::OnPointerExit() {
  Button::OnPointerExit();
  Follow(false);
}
void MultiImageButton::OnPointerDown(Vec2 at) {
  Button::OnPointerDown(at);
  Follow(false);
}
void MultiImageButton::OnPointerUp(Vec2 at, bool click) {
  Button::OnPointerUp(at, click);
  Follow(false);
}
void MultiImageButton::OnSelect() {
  Button::OnSelect();
  Follow(false);
}
void MultiImageButton::OnDeselect() {
  Button::OnDeselect();
  Follow(false);
}
