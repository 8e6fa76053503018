// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;
class AchievementCategory;
class FlipUiElement;
class ScrollContentExpandable;

// Opens and closes one month row: opening slims the row to a third of its height and shows
// the month's milestones below it (closing any other open month first); closing restores it.
// Taps are ignored while the list scrolls to an opened month.
class ToggleClick : public Element {
 public:
  // The toggle of the open month; empty when none is open or its screen was left.
  static inline Weak<ToggleClick> lastClicked;

  Weak<Node> myTransform;
  Weak<Node> targetTransform;
  Weak<AchievementCategory> script;
  Weak<FlipUiElement> flipScript;
  Weak<ScrollContentExpandable> scrollScript;
  int index = 0;
  bool isOn = false;

  void OnClick() { OnClick(false); }
  // With jumpToNext, closing puts the view at the next month's top.
  void OnClick(bool jumpToNext);
};
