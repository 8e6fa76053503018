#include "milestones/CheckBoxAchievement.h"

#include "data/DatabaseManager.h"
#include "engine/widgets/Text.h"
#include "milestones/AchievementEntry.h"
#include "milestones/CheckBoxClick.h"
#include "milestones/MilestoneData.h"

void CheckBoxAchievement::OnShow() {
  DatabaseManager* manager = DatabaseManager::instance.Get();
  if (!manager || !manager->achieved) return;
  AchievementEntry* entry = entryScript.Get();
  CheckBoxClick* box = toggleButton.Get();
  if (!entry || !box) return;
  for (const ResultRowPtr& row : manager->achieved->Rows) {
    if (row->GetInt("dev_milestone") != entry->AchievementId()) continue;
    if (Text* t = date.Get()) t->SetText(milestone_data::CompletedText(GetWorld(), row->GetString("date_achieved")));
    box->SetIsOn(true);
    return;
  }
  box->SetIsOn(false);
}
