// SPDX-License-Identifier: Apache-2.0
#include "milestones/ToggleClick.h"

#include "engine/core/Node.h"
#include "milestones/AchievementCategory.h"
#include "milestones/ScrollContentExpandable.h"
#include "ui/FlipUiElement.h"

// Opens or closes a row by changing its own height and telling the list the net change, which is
// the milestone holder's height less the two thirds the row gives up. The milestones are therefore
// ensured before the holder is measured.
void ToggleClick::OnClick(bool jumpToNext) {
  ScrollContentExpandable* list = scrollScript.Get();
  Node* row = myTransform.Get();
  if (!list || !row) return;
  if (list->InTransition()) return;
  if (FlipUiElement* arrow = flipScript.Get()) arrow->Flip();
  AchievementCategory* category = script.Get();
  if (category) category->EnsureAchievementList();
  Node* holder = category ? category->contentHolder.Get() : nullptr;
  const float listHeight = holder ? holder->GetRect().size.y : 0.0f;
  if (isOn) {
    lastClicked.Reset();
    const float h = row->GetRect().size.y;
    // Here h is the slim height: 56 and a holder of 600 give 600 - 112 = 488, the same amount
    // opening added.
    list->Shrink(index, listHeight + (3.0f * h * -2.0f) / 3.0f, jumpToNext);
    row->SetSize({row->GetRect().size.x, 3.0f * h});
    if (Node* target = targetTransform.Get()) target->SetActive(false);
  } else {
    // Closing the other month empties lastClicked, so this toggle is stored only afterwards.
    if (ToggleClick* open = lastClicked.Get(); open && open != this) open->OnClick();
    lastClicked = Weak<ToggleClick>(this);
    if (Node* target = targetTransform.Get()) target->SetActive(true);
    const float h = row->GetRect().size.y;
    row->SetSize({row->GetRect().size.x, h / 3.0f});
    list->Expand(index, listHeight - (h / 3.0f + h / 3.0f));
  }
  isOn = !isOn;
}
