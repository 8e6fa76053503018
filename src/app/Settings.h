#pragma once

#include "children/CheckText.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

// The settings panel: shows the three toggles from the store and keeps the sound service
// in step with the sound toggle.
class Settings : public Element {
 public:
  Weak<CheckText> height;
  Weak<CheckText> weight;
  Weak<CheckText> sound;

 protected:
  void OnCreate() override;
  void OnFrame() override;
};
