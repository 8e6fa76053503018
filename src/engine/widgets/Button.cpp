// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/Button.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/FocusRing.h"
#include "engine/widgets/Image.h"

namespace {
// Derives one state from four flags, which the pointer and focus callbacks and SetInteractable
// change. Each such change goes through ApplyState, which fades the target graphic to the state's
// colour and then tells the subclass. Taps and accepted keys both end in Press, which runs the
// click list. Back buttons are found by a walk over the node tree.
Color Multiplied(Color c, float m) {
  auto ch = [m](float v) { return std::clamp(v * m, 0.0f, 1.0f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Visits a node before its children and siblings in order, overwriting `last` at each match, so
// the final match wins. An inactive or destroyed node ends the walk for its whole subtree.
void CollectBack(Node& node, Button*& last) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  for (const auto& e : node.Elements())
    if (auto* b = dynamic_cast<Button*>(e.get()); b && b->BackKey() && b->Interactable()) last = b;
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectBack(node.Child(i), last);
}
}  // namespace

void Button::Press() {
  // A handler may change the list (or destroy this button); run the list as it was.
  const auto handlers = onClick_;
  World& world = GetWorld();
  for (const auto& handler : handlers) world.Invoke(this, "click", [&] { handler(); });
}

void Button::SetTargetGraphic(Graphic& graphic) {
  target_ = Weak<Graphic>(graphic);
  ApplyState(true);
}

void Button::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyState(true);
}

void Button::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Forgets the press and hover, so a button enabled again does not come back pressed; selected_
  // is left for OnDeselect to clear.
  if (!interactable) pressed_ = hovered_ = false;
  ApplyState(false);
}

// The order is the precedence: a selected button under the pointer is Selected, not Highlighted,
// and a disabled one is Disabled whatever the other flags say.
Button::State Button::CurrentState() const {
  if (!interactable_) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (selected_) return State::Selected;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

Color Button::StateColor(State state) const {
  switch (state) {
    case State::Normal:
      return Multiplied(colors_.normal, colors_.colorMultiplier);
    case State::Highlighted:
      return Multiplied(colors_.highlighted, colors_.colorMultiplier);
    case State::Pressed:
      return Multiplied(colors_.pressed, colors_.colorMultiplier);
    case State::Selected:
      return Multiplied(colors_.selected, colors_.colorMultiplier);
    case State::Disabled:
      return Multiplied(colors_.disabled, colors_.colorMultiplier);
  }
  return colors_.normal;
}

// The hook runs on each call, even when the state is the same as before or there is no target
// graphic.
void Button::ApplyState(bool instant) {
  const State state = CurrentState();
  if (Graphic* g = target_.Get()) g->CrossFadeColor(StateColor(state), instant ? 0.0f : colors_.fadeDuration);
  OnStateChanged(state, instant);
}

Button* Button::ActiveBackButton(World& world) { return BackButtonIn(world.Root()); }

Button* Button::BackButtonIn(Node& node) {
  Button* last = nullptr;
  CollectBack(node, last);
  return last;
}

void Button::OnPointerEnter() {
  hovered_ = true;
  ApplyState(false);
}
void Button::OnPointerExit() {
  hovered_ = false;
  ApplyState(false);
}
void Button::OnPointerDown(Vec2) {
  pressed_ = true;
  ApplyState(false);
}
void Button::OnPointerUp(Vec2, bool click) {
  pressed_ = false;
  // Released before Press, so the click handlers already find the button out of its pressed state.
  ApplyState(false);
  if (click && interactable_) Press();
}
void Button::OnSelect() {
  selected_ = true;
  ApplyState(false);
}
void Button::OnDeselect() {
  selected_ = false;
  ApplyState(false);
}
bool Button::OnKey(const InputEvent& event) {
  if ((event.key != Key::Enter && event.key != Key::Space) || !interactable_) return false;
  Press();
  return true;
}

void Button::OnDraw(Canvas& canvas) {
  const auto* image = dynamic_cast<const Image*>(target_.Get());
  FocusRing::DrawIfShown(canvas, *this, image ? image->CornerRadius() : 0.0f);
}
