// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class AchievementEntry;
class CheckBoxClick;
class Text;

// Shows a milestone row's stored state each time the row becomes visible.
class CheckBoxAchievement : public Element {
 public:
  Weak<AchievementEntry> entryScript;
  Weak<CheckBoxClick> toggleButton;
  Weak<Text> date;  // the check box's completion label

 protected:
  void OnShow() override;
};
