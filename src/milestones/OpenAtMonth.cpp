// SPDX-License-Identifier: Apache-2.0
#include "milestones/OpenAtMonth.h"

#include "engine/core/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "milestones/AchievementCategory.h"
#include "milestones/GenerateCategories.h"

// Waits frame by frame for the builder, then picks one row by age and acts on it a single time.
// For months 0, 3 and 6 an age of 4 gives index 1, the last month not above it.
int OpenAtMonth::GroupIndex(const std::vector<int>& months, int ageMonths) {
  if (months.empty()) return -1;
  int found = 0;
  for (size_t i = 0; i < months.size(); ++i)
    if (months[i] <= ageMonths) found = static_cast<int>(i);
  return found;
}

void OpenAtMonth::OnFrame() {
  if (done_ || !builder || !builder->Done()) return;
  done_ = true;
  if (ageMonths < 0) return;
  // The two lists grow together, so an index into months is also valid for rows, even when some
  // entries are skipped.
  std::vector<Node*> rows;
  std::vector<int> months;
  for (const Weak<Node>& entry : *builder->entries)
    if (Node* row = entry.Get())
      if (const auto* month = row->Get<AchievementCategory>()) {
        rows.push_back(row);
        months.push_back(month->MonthNumber());
      }
  const int at = GroupIndex(months, ageMonths);
  if (at < 0) return;
  Node& row = *rows[static_cast<size_t>(at)];
  if (Image* card = row.Get<Image>()) card->SetColor(highlight);
  row.AddChild("current-month").SetRect(Rect::Fill());  // names the highlighted row for scripts
  // Row offsets are negative downwards and the scroll position is positive, hence the sign change.
  if (scrollView) scrollView->SetPosition(-row.GetRect().offset.y);
}
