// SPDX-License-Identifier: Apache-2.0
#include "milestones/AchievementEntry.h"

#include "engine/core/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "milestones/CheckBoxClick.h"
#include "milestones/MilestoneData.h"

// Fills one milestone row with values its caller has already chosen, and looks up only whether a
// child is selected. Widgets are reached through weak handles, so a missing one is skipped and the
// rest are still filled.
void AchievementEntry::UpdateAssets(int id, const std::string& categorySprite, const std::string& mainTextValue,
                                    const std::string& titleValue, const std::string& categoryTextValue,
                                    Color categoryColor) {
  achievementId_ = id;
  if (Image* image = categoryImage.Get()) image->SetSprite(categorySprite);
  if (Text* t = mainText.Get()) t->SetText(mainTextValue);
  if (Text* t = title.Get()) t->SetText(titleValue);
  if (Text* t = categoryText.Get()) {
    t->SetText("- " + categoryTextValue + " -");
    t->SetColor(categoryColor);
  }
  if (CheckBoxClick* box = checkBox.Get()) {
    // The box stores and removes marks under its own copy of the id, which must match the one
    // CheckBoxAchievement compares.
    box->achievementId = id;
    box->GetNode().SetName(checkBoxNamePrefix + std::to_string(id));
    // Without a chosen child the row is read-only.
    if (milestone_data::CurrentChild(GetWorld()) == -1) box->GetNode().SetActive(false);
  }
}
