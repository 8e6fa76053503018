// SPDX-License-Identifier: Apache-2.0
#include "milestones/CheckBoxClick.h"

#include <cstdio>
#include <variant>

#include "children/SaveError.h"
#include "data/DatabaseManager.h"
#include "data/StoredDate.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/widgets/DatePicker.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"
#include "milestones/AchievementCategory.h"
#include "milestones/MilestoneData.h"
#include "ui/SoundManager.h"
#include "ui/Toast.h"

// Handles the check box of a milestone row, from the click to the stored mark. Ticking opens a
// date picker and stores the mark once a date is confirmed; unticking removes it at once and
// offers an Undo. Both paths, and Undo itself, only raise `shouldUpdate`, and the late frame hook
// then recomputes the percentages.
std::string CheckBoxClick::FormatDate(int year, int month, int day) {
  char buffer[32];
  // Month first, with leading zeros: 7 March 2024 becomes 03/07/2024.
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", month, day, year);
  return buffer;
}

// Changes only what is shown. Storing is left to the callers, so CheckBoxAchievement can use it to
// display a state without writing one.
void CheckBoxClick::SetIsOn(bool value) {
  isOn_ = value;
  if (Text* t = text.Get()) t->GetNode().SetActive(value);
  if (Image* i = image.Get()) i->SetSprite(value ? on : off);
}

void CheckBoxClick::OnClick() {
  World& world = GetWorld();
  const int child = milestone_data::CurrentChild(world);
  if (isOn_) {
    SetIsOn(false);
    DatabaseManager* manager = DatabaseManager::instance.Get();
    if (!manager) return;
    const std::string milestone = std::to_string(achievementId), baby = std::to_string(child);
    ResultTablePtr removed;
    try {
      // Read before the removal, since Undo stores these same rows again, dates included.
      removed = manager->AchievementRows(milestone, baby);
      manager->RemoveAchievement(milestone, baby);
    } catch (const std::exception& e) {
      SetIsOn(true);  // still stored, so still shown
      SaveError::ReportOnScreen(world, "Milestone " + milestone, e);
      return;
    }
    shouldUpdate = true;
    // Nothing was stored, so there is nothing an Undo could bring back.
    if (!removed || removed->Rows.empty()) return;
    // The row may be rebuilt while the message is up, so the action holds a weak handle and does
    // nothing once the box is gone.
    Weak<CheckBoxClick> self(this);
    Toast::PostWithAction(this, LanguageManager::TextOf(TextKeys::unmarked), LanguageManager::TextOf(TextKeys::undo),
                          [self, removed] {
                            if (CheckBoxClick* box = self.Get()) box->Undo(*removed);
                          });
    return;
  }
  const LocalDateTime today = world.Clock().Now();
  // The box stays off until a date is confirmed. The child is fixed at the click, so the mark goes
  // to that child even if another is chosen meanwhile.
  Weak<CheckBoxClick> self(this);
  DatePicker& picker =
      DatePicker::Open(world, today.year, today.month, today.day, [self, child](int year, int month, int day) {
        if (CheckBoxClick* box = self.Get()) box->DateConfirmed(child, year, month, day);
      });
  // A milestone is reached between the birth and today.
  picker.SetRange(ChildBirth(child).value_or(LocalDateTime{1900, 1, 1}), today);
}

// Empty when the child is not found even after a reload, or when its birth date is not text;
// OnClick then lets the range begin on 1 January 1900.
std::optional<LocalDateTime> CheckBoxClick::ChildBirth(int child) {
  DatabaseManager* manager = DatabaseManager::instance.Get();
  if (!manager) return std::nullopt;
  // The children's table is read when a child's screen opens; a child it does not hold yet
  // is looked up again.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1 || !manager->childs) manager->UpdateChilds();
    if (!manager->childs) return std::nullopt;
    for (const ResultRowPtr& row : manager->childs->Rows) {
      if (row->Get("_id") != DbValue(child)) continue;
      if (const auto* birth = std::get_if<std::string>(&row->Get("birth_date"))) return StoredDate::Parse(*birth);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// A failed write returns before the earlier Undo is withdrawn, so that offer stays usable.
void CheckBoxClick::DateConfirmed(int child, int year, int month, int day) {
  DatabaseManager* manager = DatabaseManager::instance.Get();
  if (!manager) return;
  const std::string date = FormatDate(year, month, day);
  // Stored first: a write that fails leaves the box off rather than showing a mark that is not kept.
  try {
    manager->AddAchievement(std::to_string(achievementId), std::to_string(child), "1", date);
  } catch (const std::exception& e) {
    SaveError::ReportOnScreen(GetWorld(), "Milestone " + std::to_string(achievementId), e);
    return;
  }
  Toast::Withdraw(this);  // an Undo offered before would now store a second mark
  SetIsOn(true);
  if (Text* t = text.Get()) t->SetText(milestone_data::CompletedText(GetWorld(), date));
  shouldUpdate = true;
  if (SoundManager* sound = SoundManager::instance.Get()) {
    GetWorld().Log().Write("PlayAchievementSound");
    sound->PlayAchievementSound();
  }
}

// Does nothing if the box is on again, because its mark is already stored and restoring would add
// another. All removed rows are restored, but the label shows the date of the first.
void CheckBoxClick::Undo(const ResultTable& removed) {
  DatabaseManager* manager = DatabaseManager::instance.Get();
  if (isOn_ || !manager || removed.Rows.empty()) return;
  try {
    manager->RestoreAchievements(removed);
  } catch (const std::exception& e) {
    SaveError::ReportOnScreen(GetWorld(), "Milestone " + std::to_string(achievementId), e);
    return;
  }
  SetIsOn(true);
  const std::string* date = std::get_if<std::string>(&removed.Rows.front()->Get("date_achieved"));
  if (Text* t = text.Get()) t->SetText(milestone_data::CompletedText(GetWorld(), date ? *date : std::string()));
  shouldUpdate = true;
}

// Several changes within a frame lead to one refresh, which matters because each UpdatePercentages
// call reads the achievements again.
void CheckBoxClick::OnLateFrame() {
  if (!shouldUpdate) return;
  shouldUpdate = false;
  if (AchievementCategory* pinned = AchievementCategory::pinnedInstance.Get()) pinned->UpdatePercentages();
  if (AchievementCategory* owner = categoryScript.Get()) owner->UpdatePercentages();
}
