// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "milestones/PinData.h"

class Node;
class ScrollView;
class AchievementCategory;
class PinClick;

// The month list: rows stacked in a scrolled content rectangle, at most one month open.
// Opening pushes the later rows down by the month's extra height and scrolls until the opened
// row's top reaches the top of the view, then pins a copy of the row there; closing moves them
// back and puts the view at a row's top at once. Positions are the rows' local y (their top
// edges, negative downwards); the content's local y is the scroll offset.
class ScrollContentExpandable : public Element {
 public:
  using RowList = std::vector<Weak<Node>>;

  Weak<Node> contentHolder;
  // The month rows in list order; shared with the list builder, which appends to it.
  std::shared_ptr<RowList> content = std::make_shared<RowList>();
  float elementHeight = 60.0f;
  float distance = 0.0f;
  int elementsCount = 1;
  float transitionTime = 0.2f;
  Weak<Node> targetObject;  // the pinned header
  Weak<AchievementCategory> targetCategoryScript;
  Weak<PinClick> pinClick;
  PinData pinInfo;
  // The scroll view that moves `contentHolder`; its glide is stopped when a transition starts.
  Weak<ScrollView> scrollView;

  bool InTransition() const { return inTransition_; }
  float PreviousDifference() const { return previousDifference_; }

  void SetValues(float height, float offset, int count);
  void SetMainSize();
  void Expand(int startingObjectIndex, float difference);
  void Shrink(int startingObjectIndex, float difference, bool jumpToNext);
  void Pin(int index);
  void UnPin();
  void HidePin();
  void UnHidePin();

  // The row at `index`, or null.
  Node* Row(int index) const;
  float ContentY() const;
  void SetContentY(float y);

 protected:
  void OnCreate() override { inTransition_ = false; }
  // The pinned header's watch.
  void OnFrame() override;

 private:
  Routine Transition(int index);
  void MoveRowsAfter(int index, float dy);

  bool inTransition_ = false;
  float previousDifference_ = 0.0f;
};
