// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Image;
class Text;
class CheckBoxClick;

// One milestone row: the category's picture and title, the milestone text and its check box.
class AchievementEntry : public Element {
 public:
  Weak<Image> categoryImage;
  Weak<Text> mainText;
  Weak<Text> title;
  Weak<Text> categoryText;
  Weak<CheckBoxClick> checkBox;
  // The check box's node is named this prefix followed by the milestone id.
  std::string checkBoxNamePrefix = "milestone-";

  int AchievementId() const { return achievementId_; }
  void SetAchievementId(int id) { achievementId_ = id; }

  // Fills the row for milestone `id`; hides the check box while no child is chosen.
  void UpdateAssets(int id, const std::string& categorySprite, const std::string& mainTextValue,
                    const std::string& titleValue, const std::string& categoryTextValue, Color categoryColor);

 private:
  int achievementId_ = 0;
};
