#pragma once

#include <string>

#include "children/CheckText.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class SegmentedControl;

// The settings panel: shows the three toggles from the store and keeps the sound service
// in step with the sound toggle; shows the app's language and switches it.
class Settings : public Element {
 public:
  Weak<CheckText> height;
  Weak<CheckText> weight;
  Weak<CheckText> sound;
  // Its sides: English, Română.
  Weak<SegmentedControl> language;

  // Stores the language ("en" or "ro") as the one picked in the app and, when it differs from
  // the one shown, switches to it and builds the screen again with the settings open.
  void SetLanguage(const std::string& code);
  // Whether the screen being built should open the settings (once after a language switch).
  static bool TakeReopenRequest();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  static inline bool reopen_ = false;
};
