// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>

#include "engine/core/InputEvent.h"
#include "engine/core/Vec2.h"

// What an element does with the pointer and the keyboard. The input router calls these on the
// elements of the hit node and its ancestors; every hook has an empty default.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;

  // Whether it takes a press (and then a click); whether it takes drags.
  virtual bool AcceptsPress() const { return false; }
  virtual bool AcceptsDrag() const { return false; }
  // Whether it can hold the keyboard focus, and whether a press gives it the focus.
  virtual bool IsSelectable() const { return false; }
  virtual bool TakesFocusOnPress() const { return false; }
  virtual bool WantsTextInput() const { return false; }

  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
  virtual void OnPointerDown(Vec2) {}
  // After a press: `click` is true when the release ends a tap on this target.
  virtual void OnPointerUp(Vec2, bool /*click*/) {}
  virtual void OnBeginDrag(Vec2) {}
  virtual void OnDrag(Vec2 /*position*/, Vec2 /*delta*/) {}
  virtual void OnEndDrag(Vec2) {}
  // Returns whether it used the wheel.
  virtual bool OnWheel(float) { return false; }
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // Returns whether it used the key.
  virtual bool OnKey(const InputEvent&) { return false; }
  virtual void OnTextInput(std::string_view) {}
};
