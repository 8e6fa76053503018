// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Weak.h"

class Image;
class Text;
class Node;
class ScrollContentExpandable;

// One month row: the month's title, a ring filled by the share of its milestones the current
// child has achieved, that share as a whole percentage, and the month's milestone rows in a
// holder that stays hidden until the month is opened. Configured with `pinned`, it is the
// pinned header over the list instead.
class AchievementCategory : public Element {
 public:
  // The pinned header's category; empty when there is none or it is gone.
  static inline Weak<AchievementCategory> pinnedInstance;
  // Used where a category has no configured colour.
  static constexpr Color kNeutral = Color::Hex(0xB0A89F);

  Weak<Image> image;   // the ring's fill
  Weak<Image> circle;  // the ring's track
  Weak<Text> text;
  Weak<Text> percent;
  bool pinned = false;
  Weak<Node> contentHolder;
  NodeTemplate entryTemplate;  // one milestone row
  std::vector<Weak<Node>> entries;
  // One element per developmental category, in category-id order (element k is id k + 1).
  std::vector<std::string> categorySprite;
  std::vector<Color> categoryColor;
  std::vector<std::string> categoryTitle;
  Weak<ScrollContentExpandable> scrollContent;

  int MonthNumber() const { return monthNumber_; }
  // Stores the month, rebuilds the category titles and recomputes the percentage.
  void SetMonthNumber(int month);
  void UpdatePercentages();
  // Makes this month's milestone rows under `contentHolder`, hidden, and stacks them (once
  // more one frame later).
  void PopulateAchievementList();
  // Makes the rows unless they were made.
  void EnsureAchievementList();
  bool HasAchievementList() const { return populated_; }

 protected:
  void OnCreate() override;

 private:
  Routine Repostion();
  // The configured picture and colour of category k, or the fallbacks (logged once).
  const std::string& SpriteFor(int k);
  Color ColorFor(int k);
  void WarnOnce(const std::string& what);

  int monthNumber_ = 0;
  void Stack();

  bool warned_ = false;
  bool populated_ = false;
};
