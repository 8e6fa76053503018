// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Vec2.h"

enum class Key { None, Enter, Escape, Backspace, Tab, Left, Right, Up, Down, Delete, Home, End, Space };

// One input event in canvas coordinates (y up), as a host or a script delivers it.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, TextInput };
  Type type = Type::PointerMove;
  Vec2 position;
  float wheelDelta = 0.0f;  // positive scrolls the content up (towards later items)
  Key key = Key::None;
  bool shift = false;
  bool touch = false;  // from a finger: nothing stays hovered after it lifts
  std::string text;    // UTF-8, for TextInput
};

// Receives the frame's input events, in order, during the first step of the frame.
class InputHandler {
 public:
  virtual ~InputHandler() = default;
  virtual void Handle(const InputEvent& event) = 0;
};
