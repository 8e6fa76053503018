// SPDX-License-Identifier: Apache-2.0
#include "milestones/ScrollContentExpandable.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "milestones/AchievementCategory.h"
#include "milestones/PinClick.h"
#include "milestones/ToggleClick.h"

// Keeps the scrolled content's height, the rows' offsets and the pinned header in step as months
// open and close. ToggleClick calls Expand or Shrink with the extra height; Expand makes room at
// once and starts the scrolling routine, which pins the header when it ends, while Shrink undoes
// the room, jumps and unpins. From then on the frame handler compares the scroll offset with the
// open row's place to hide the header, show it, or close the month through its toggle. Rows are
// held weakly, so a lookup can give null for a valid index.
Node* ScrollContentExpandable::Row(int index) const {
  if (index < 0 || index >= static_cast<int>(content->size())) return nullptr;
  return (*content)[index].Get();
}

float ScrollContentExpandable::ContentY() const {
  Node* c = contentHolder.Get();
  return c ? c->GetRect().offset.y : 0.0f;
}

void ScrollContentExpandable::SetContentY(float y) {
  Node* c = contentHolder.Get();
  if (!c) return;
  // As the list's own scrolling moves it: what was drawn moves with it, and only what comes
  // into sight is drawn.
  if (Node* view = c->Parent())
    c->ScrollOffset({c->GetRect().offset.x, y}, *view);
  else
    c->SetOffset({c->GetRect().offset.x, y});
}

void ScrollContentExpandable::SetValues(float height, float offset, int count) {
  elementHeight = height;
  distance = offset;
  elementsCount = count;
  SetMainSize();
}

void ScrollContentExpandable::SetMainSize() {
  Node* c = contentHolder.Get();
  if (!c) return;
  // Gaps lie only between rows, so one is taken off: three rows of 168 with a distance of 8 need
  // 520, plus the extra height of an open month.
  const float height = previousDifference_ + (distance + elementHeight) * static_cast<float>(elementsCount) - distance;
  c->SetSize({c->GetRect().size.x, height});
}

void ScrollContentExpandable::MoveRowsAfter(int index, float dy) {
  for (int k = index + 1; k < static_cast<int>(content->size()); ++k) {
    if (Node* row = Row(k)) row->SetOffset({row->GetRect().offset.x, row->GetRect().offset.y + dy});
  }
}

// The extra height is remembered so that rows still being built, and any later SetMainSize, allow
// for the open month. Rows lie at negative offsets, so moving them down takes the negated
// difference.
void ScrollContentExpandable::Expand(int startingObjectIndex, float difference) {
  previousDifference_ = difference;
  if (Node* c = contentHolder.Get()) c->SetSize({c->GetRect().size.x, c->GetRect().size.y + difference});
  MoveRowsAfter(startingObjectIndex, -difference);
  pinInfo.difference = difference;
  StartRoutine(Transition(startingObjectIndex));
}

// While this runs, ToggleClick ignores taps, so no second opening can change the offsets being
// scrolled to.
Routine ScrollContentExpandable::Transition(int index) {
  float time = 0.0f;
  inTransition_ = true;
  if (ScrollView* view = scrollView.Get()) view->StopMovement();
  for (;;) {
    if (time >= transitionTime) {
      Pin(index);
      inTransition_ = false;
      co_return;
    }
    time += GetWorld().DeltaTime();
    if (Node* row = Row(index)) {
      const float target = -row->GetRect().offset.y;
      const float current = ContentY();
      // The fraction applies to the distance still left, not to the whole way: frames of a quarter
      // of the time each cover 1/4, 1/2, 3/4 and then all of what remains. The last step therefore
      // lands exactly on the row, and the next frame pins it.
      const float f = transitionTime > 0.0f ? std::clamp(time / transitionTime, 0.0f, 1.0f) : 1.0f;
      SetContentY(current + (target - current) * f);
    }
    co_await NextFrame();
  }
}

void ScrollContentExpandable::Shrink(int startingObjectIndex, float difference, bool jumpToNext) {
  previousDifference_ = 0.0f;
  if (Node* c = contentHolder.Get()) c->SetSize({c->GetRect().size.x, c->GetRect().size.y - difference});
  MoveRowsAfter(startingObjectIndex, difference);
  const int count = static_cast<int>(content->size());
  int target;
  // Near the end of the list the view goes to the fifth row from the end: of 24 rows, closing row
  // 20 shows row 19, while closing row 3 shows row 3, or row 4 with jumpToNext.
  if (startingObjectIndex >= count - 5)
    target = std::max(0, count - 5);  // short lists have no fifth row from the end: the first row
  else
    target = jumpToNext ? startingObjectIndex + 1 : startingObjectIndex;
  // Read after the rows have moved back, since a target below the closed row has only now got its
  // closed offset.
  if (Node* row = Row(target)) SetContentY(-row->GetRect().offset.y);
  UnPin();
}

void ScrollContentExpandable::Pin(int index) {
  if (Node* header = targetObject.Get()) header->SetActive(true);
  pinInfo.pinIndex = index;
  pinInfo.isPinned = true;
  pinInfo.isHidden = false;
  Node* row = Row(index);
  AchievementCategory* p = row ? row->Get<AchievementCategory>() : nullptr;
  if (!p) return;
  if (AchievementCategory* header = targetCategoryScript.Get()) {
    header->SetMonthNumber(p->MonthNumber());
    if (header->image && p->image) header->image->SetColor(p->image->GetColor());
    if (header->text && p->text) header->text->SetText(p->text->GetText());
    header->scrollContent = p->scrollContent;
  }
  // The header's tap must reach the row pinned now, so the link is renewed on each pinning.
  if (PinClick* click = pinClick.Get()) click->clickScript = Weak<ToggleClick>(row->GetInChildren<ToggleClick>());
  pinInfo.pinnedHolder = p->contentHolder;
}

void ScrollContentExpandable::UnPin() {
  if (Node* header = targetObject.Get()) header->SetActive(false);
  pinInfo.isPinned = false;
}

void ScrollContentExpandable::HidePin() {
  if (Node* header = targetObject.Get()) header->SetActive(false);
  pinInfo.isHidden = true;
}

void ScrollContentExpandable::UnHidePin() {
  if (Node* header = targetObject.Get()) header->SetActive(true);
  pinInfo.isHidden = false;
}

void ScrollContentExpandable::OnFrame() {
  if (!pinInfo.isPinned) return;
  Node* row = Row(pinInfo.pinIndex);
  Node* holder = pinInfo.pinnedHolder.Get();
  if (!row || !holder) return;
  float y = ContentY();
  float p = row->GetRect().offset.y;
  const float h = holder->GetRect().size.y;
  // True once the view's top has passed the slim row and its milestones: a holder of 600, a row at
  // -352 and an element height of 168 give 600 + 352 + 56 = 1008.
  if (y >= (h - p) + elementHeight / 3.0f) {
    UnPin();
    if (ToggleClick* toggle = row->GetInChildren<ToggleClick>()) toggle->OnClick(true);
    // A header left hidden must not come back once the month has closed.
    if (!pinInfo.isPinned) return;
  }
  // Both are read again because closing the month moves the content.
  y = ContentY();
  p = row->GetRect().offset.y;
  // Above the row's top the row itself is in view, so the copy is hidden; below it the copy
  // returns. At exactly the top nothing changes, which keeps the header steady right after an
  // opening.
  if (y < -p && !pinInfo.isHidden) {
    HidePin();
    return;
  }
  if (y > -p && pinInfo.isHidden) UnHidePin();
}
