// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/widgets/InputRouter.h"

// A world on test services with the input router, stepped at 60 frames a second.
struct WidgetWorld {
  WidgetWorld() : world(Services::ForTests()) {
    auto r = std::make_unique<InputRouter>(world);
    router = r.get();
    world.SetInputHandler(std::move(r));
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }
  void Pointer(InputEvent::Type type, Vec2 p) {
    InputEvent e;
    e.type = type;
    e.position = p;
    world.PushInput(e);
  }
  void Tap(Vec2 p) {
    Pointer(InputEvent::Type::PointerDown, p);
    Frames();
    Pointer(InputEvent::Type::PointerUp, p);
    Frames();
  }
  // Presses at `from`, moves to `to` in even steps one frame apart, and releases there.
  void Drag(Vec2 from, Vec2 to, int steps) {
    Pointer(InputEvent::Type::PointerDown, from);
    Frames();
    for (int i = 1; i <= steps; ++i) {
      Pointer(InputEvent::Type::PointerMove, from + (to - from) * (static_cast<float>(i) / steps));
      Frames();
    }
    Pointer(InputEvent::Type::PointerUp, to);
    Frames();
  }
  void Key(::Key key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    world.PushInput(e);
    Frames();
  }
  void Type(const std::string& text) {
    InputEvent e;
    e.type = InputEvent::Type::TextInput;
    e.text = text;
    world.PushInput(e);
    Frames();
  }

  World world;
  InputRouter* router = nullptr;
};
