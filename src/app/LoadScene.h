// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "ui/ScreenNames.h"

// Tap handler that loads a screen by name.
class LoadScene : public Element {
 public:
  std::string sceneName = ScreenNames::main;
  void OnClick();
};
