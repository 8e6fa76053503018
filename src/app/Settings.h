#pragma once

#include <functional>

#include "engine/core/Element.h"

// The settings panel: shows the three toggles from the store and keeps the sound service
// in step with the sound toggle. The panel's builder supplies how each toggle is shown and
// how the sound service re-reads its setting.
class Settings : public Element {
 public:
  // Places a toggle's knob on the left (true) or right without storing anything.
  using ShowToggle = std::function<void(bool left)>;
  ShowToggle height;
  ShowToggle weight;
  ShowToggle sound;
  // Asked every frame while the panel exists.
  std::function<void()> updateSound;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};
