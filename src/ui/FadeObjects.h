// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Graphic;

// Fades `targets` in linearly from transparent to opaque over fadeTime seconds of frame
// time, once per creation; their red, green and blue stay as they are.
class FadeObjects : public Element {
 public:
  float fadeTime = 0.2f;
  float progress = 0.0f;
  std::vector<Weak<Graphic>> targets;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetAlpha(float alpha);
};
