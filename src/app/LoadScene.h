#pragma once

#include <string>

#include "engine/core/Element.h"

// Tap handler that loads a screen by name.
class LoadScene : public Element {
 public:
  std::string sceneName = "Main";
  void OnClick();
};
