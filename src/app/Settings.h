// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Text;

// The settings panel: shows the three toggles from the store and keeps the sound service
// in step with the sound toggle; shows the app's language and switches it. The panel's builder
// supplies how each toggle is shown and how the sound service re-reads its setting.
class Settings : public Element {
 public:
  // Places a toggle's knob on the left (true) or right without storing anything.
  using ShowToggle = std::function<void(bool left)>;
  ShowToggle height;
  ShowToggle weight;
  ShowToggle sound;
  // Shows the language: English on the left, Română on the right.
  ShowToggle language;
  // Asked every frame while the panel exists.
  std::function<void()> updateSound;
  // Where a setting that could not be saved is said.
  Weak<Text> saveError;

  // Stores the language ("en" or "ro") as the one picked in the app and, when it differs from
  // the one shown, switches to it and builds the screen again with the settings open. When it
  // cannot be saved, the language stays as it was and `saveError` says why.
  void SetLanguage(const std::string& code);
  // Whether the screen being built should open the settings (once after a language switch).
  static bool TakeReopenRequest();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  static inline bool reopen_ = false;
};
