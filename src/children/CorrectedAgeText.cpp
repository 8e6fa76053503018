// SPDX-License-Identifier: Apache-2.0
#include "children/CorrectedAgeText.h"

#include "children/ChildScreen.h"
#include "children/CorrectedAge.h"
#include "data/DatabaseManager.h"
#include "engine/core/Node.h"
#include "engine/widgets/Text.h"

// Writes the current child's corrected age on a label, or hides the label's node. OnStart takes
// the row and Age that ChildScreen filled in its OnCreate, and an empty text from TextFor means
// hide.
std::string CorrectedAgeText::TextFor(int weeks, int ageDays) const {
  const auto corrected = CorrectedAge::Of(weeks, ageDays);
  if (!corrected) return "";
  // Whole months, rounded down: 59 days is 1 and takes the singular text, 29 days is 0 and takes
  // the plural.
  const int months = *corrected / 30;
  std::string text = months == 1 ? singleText : multiText;
  const size_t at = text.find("{n}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(months));
  return text;
}

void CorrectedAgeText::OnStart() {
  std::string text;
  const ChildScreen* child = ChildScreen::Instance.Get();
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (child && child->childCpy && data && data->IsUsable())
    if (const auto* id = std::get_if<int32_t>(&child->childCpy->Get("_id")))
      text = TextFor(data->Profile(*id).GestationWeeks(), child->Age);
  if (Text* label = GetNode().Get<Text>()) label->SetText(text);
  GetNode().SetActive(!text.empty());
}
