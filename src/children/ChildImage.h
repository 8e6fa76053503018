// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Image;

// The current child's picture and background on screens other than the overview.
class ChildImage : public Element {
 public:
  std::string defaultMale = "sprites/boy.svg";
  std::string defaultFemale = "sprites/girl.svg";
  Weak<Image> childImage;
  Weak<Image> background;
  std::string backgroundMale = "sprites/overview-boy.svg";
  std::string backgroundFemale = "sprites/overview-girl.svg";

 protected:
  void OnStart() override;
};
