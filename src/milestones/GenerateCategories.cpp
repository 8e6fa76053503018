// SPDX-License-Identifier: Apache-2.0
#include "milestones/GenerateCategories.h"

#include "data/DatabaseManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "milestones/AchievementCategory.h"
#include "milestones/MilestoneData.h"
#include "milestones/ScrollContentExpandable.h"
#include "milestones/ToggleClick.h"

// Builds the month list in a routine that spreads the work over frames: first the rows, batch by
// batch, each cloned, coloured, titled, placed and reported to the list container, then the rows'
// milestones. The entries vector is shared with the container, so both see a row once it is
// appended. The done flag is set between the two phases, or at once when the data manager or the
// holder is missing, and OpenAtMonth waits for it before it scrolls.
void GenerateCategories::OnStart() {
  StartRoutine(PopulateList());
  if (instancesPerFrame <= 0) instancesPerFrame = 1;
}

Routine GenerateCategories::PopulateList() {
  DatabaseManager* manager = milestone_data::ManagerOrLog(GetWorld());
  Node* parent = holder.Get();
  if (!manager || !parent) {
    done_ = true;
    co_return;
  }
  // The rows are taken now: a reload during the batches does not change the list being made.
  std::vector<ResultRowPtr> rows;
  // The joined column name is a temporary that lives until the Usable call ends, which is long
  // enough for the view made of it.
  for (const ResultRowPtr& row : milestone_data::Rows(manager->timeline))
    if (milestone_data::Usable(GetWorld(), "timeline", *row, {"_id"}, {"milestone" + milestone_data::LanguageTag()}))
      rows.push_back(row);
  const std::string column = "milestone" + milestone_data::LanguageTag();
  entries = std::make_shared<std::vector<Weak<Node>>>();
  if (colors.empty() && !rows.empty())
    GetWorld().Log().Write("GenerateCategories: no colours configured; using a neutral grey");
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!holder) break;  // the screen is being left
    const ResultRow& row = *rows[i];
    Node& clone = rowTemplate(*holder.Get());
    clone.SetName(rowNamePrefix + std::to_string(i));
    AchievementCategory* c = clone.Get<AchievementCategory>();
    ScrollContentExpandable* list = scrollContent.Get();
    if (c) {
      c->SetMonthNumber(row.GetInt("_id"));
      const Color color = colors.empty() ? kNeutral : colors[entries->size() % colors.size()];
      if (Image* image = c->image.Get()) image->SetColor(color);
      if (Image* circle = c->circle.Get()) circle->SetColor(color);
      if (Text* text = c->text.Get()) text->SetText(row.GetString(column));
      c->scrollContent = scrollContent;
    }
    if (ToggleClick* toggle = clone.GetInChildren<ToggleClick>()) {
      toggle->scrollScript = scrollContent;
      toggle->index = static_cast<int>(i);
    }
    entries->emplace_back(clone);
    clone.SetScale({1.0f, 1.0f});
    const float h = clone.GetRect().size.y;
    clone.SetSize({0.0f, h});
    const float previous = list ? list->PreviousDifference() : 0.0f;
    // Rows stack downwards: with a height of 168 and a distance of 8, row 2 sits at -352. If a
    // month is already open while later batches are made, its extra height is taken off too, so
    // new rows land below it.
    clone.SetOffset({0.0f, -(h + distance) * static_cast<float>(i) - previous});
    if (list) {
      list->content = entries;
      list->SetValues(h, distance, static_cast<int>(entries->size()));
    }
    // Held at one or more here as well, so the remainder below cannot divide by zero, whichever of
    // OnStart's two steps takes effect first.
    const size_t batch = static_cast<size_t>(instancesPerFrame > 0 ? instancesPerFrame : 1);
    // No wait follows the last row, so done_ is set in the frame that makes it.
    if ((i + 1) % batch == 0 && i + 1 < rows.size()) co_await NextFrame();
  }
  done_ = true;
  // The months' milestones follow, one month a frame, so the list shows at once; a month
  // opened before its turn makes its own when it opens.
  const std::shared_ptr<std::vector<Weak<Node>>> made = entries;
  for (size_t i = 0; i < made->size(); ++i) {
    // Rows that are gone or already have their list are passed over without using up a frame.
    if (Node* row = (*made)[i].Get())
      if (AchievementCategory* c = row->Get<AchievementCategory>(); c && !c->HasAchievementList()) {
        c->PopulateAchievementList();
        co_await NextFrame();
      }
    if (!holder) co_return;
  }
}
