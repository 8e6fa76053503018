// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerTarget.h"

class World;
class Node;

// The colours of a colour-tint transition; each state's colour times the multiplier is
// cross-faded onto the target graphic over the fade duration.
struct ColorBlock {
  Color normal = Color::Hex(0xFFFFFF);
  Color highlighted = Color::Hex(0xF5F5F5);
  Color pressed = Color::Hex(0xC8C8C8);
  Color selected = Color::Hex(0xF5F5F5);
  Color disabled = Color::Hex(0xC8C8C8, 0.5f);
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

// A tappable control: runs its click list on a tap (a press and release on it without a
// drag), tints its target graphic by state, and can be focused with Tab and clicked with Enter
// or Space. The button does its own state keeping and tinting; a subclass that shows the state
// some other way overrides OnStateChanged and nothing of the pointer handling.
class Button : public Element, public PointerTarget {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  void AddOnClick(std::function<void()> handler) { onClick_.push_back(std::move(handler)); }
  void RemoveAllOnClick() { onClick_.clear(); }
  // Runs the click list now, as a tap would; each handler's exception ends only that handler.
  void Press();

  void SetTargetGraphic(Graphic& graphic);
  Graphic* TargetGraphic() const { return target_.Get(); }
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  State CurrentState() const;
  // The colour a state fades to.
  Color StateColor(State state) const;

  // Escape clicks the last active back button when nothing else takes the key.
  void SetBackKey(bool back) { backKey_ = back; }
  bool BackKey() const { return backKey_; }
  static Button* ActiveBackButton(World& world);
  // The same within a subtree (a dialog's own back button).
  static Button* BackButtonIn(Node& node);

  // Whether Tab stops on it (a part of a larger control may leave the focus to that control).
  bool Focusable() const { return focusable_; }
  void SetFocusable(bool focusable) { focusable_ = focusable; }

  bool AcceptsPress() const final { return interactable_; }
  bool IsSelectable() const final { return interactable_ && focusable_; }
  void OnPointerEnter() final;
  void OnPointerExit() final;
  void OnPointerDown(Vec2) final;
  void OnPointerUp(Vec2, bool click) final;
  void OnSelect() final;
  void OnDeselect() final;
  bool OnKey(const InputEvent& event) final;

 protected:
  // After the state, the colours or the target graphic may have changed and the target graphic
  // has been tinted: `instant` when the change should show at once rather than fade.
  virtual void OnStateChanged(State /*state*/, bool /*instant*/) {}
  // Draws the focus ring while the button holds the focus.
  void OnDraw(Canvas& canvas) final;

 private:
  void ApplyState(bool instant);

  std::vector<std::function<void()>> onClick_;
  Weak<Graphic> target_;
  ColorBlock colors_;
  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
  bool backKey_ = false;
  bool focusable_ = true;
};
