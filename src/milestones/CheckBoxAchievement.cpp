// SPDX-License-Identifier: Apache-2.0
#include "milestones/CheckBoxAchievement.h"

#include "data/DatabaseManager.h"
#include "engine/widgets/Text.h"
#include "milestones/AchievementEntry.h"
#include "milestones/CheckBoxClick.h"
#include "milestones/MilestoneData.h"

// Sets the check box and its date from the achieved rows already in memory, without a query. With
// no table loaded, or the entry or box gone, the box stays as it was.
void CheckBoxAchievement::OnShow() {
  DatabaseManager* manager = DatabaseManager::instance.Get();
  if (!manager || !manager->achieved) return;
  AchievementEntry* entry = entryScript.Get();
  CheckBoxClick* box = toggleButton.Get();
  if (!entry || !box) return;
  for (const ResultRowPtr& row : manager->achieved->Rows) {
    if (!milestone_data::Usable(GetWorld(), "achieved", *row, {"dev_milestone"}) ||
        row->GetInt("dev_milestone") != entry->AchievementId())
      continue;
    if (Text* t = date.Get()) {
      // A date that is not stored as text is passed on as an empty string; the box is still
      // ticked.
      const auto* when = std::get_if<std::string>(&row->Get("date_achieved"));
      t->SetText(milestone_data::CompletedText(GetWorld(), when ? *when : std::string()));
    }
    box->SetIsOn(true);
    return;
  }
  box->SetIsOn(false);
}
