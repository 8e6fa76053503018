// SPDX-License-Identifier: Apache-2.0
#include "milestones/AchievementCategory.h"

#include <unordered_set>

#include "data/DatabaseManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "milestones/AchievementEntry.h"
#include "milestones/CheckBoxClick.h"
#include "milestones/MilestoneData.h"

using milestone_data::Rows;

// `pinned` has to be set before this hook runs, or the header never registers and CheckBoxClick
// cannot refresh its percentage. A pinned category created later takes the place of an earlier
// one.
void AchievementCategory::OnCreate() {
  if (pinned) pinnedInstance = Weak<AchievementCategory>(this);
}

// The month is stored before the database is looked up, so MonthNumber holds it even when there is
// no manager. Titles are taken in the language current at this call.
void AchievementCategory::SetMonthNumber(int month) {
  monthNumber_ = month;
  DatabaseManager* manager = milestone_data::ManagerOrLog(GetWorld());
  if (!manager) return;
  const std::string column = "category_name" + milestone_data::LanguageTag();
  const auto& rows = Rows(manager->categories);
  // One slot per row, so an id that is skipped below leaves an empty title instead of shifting the
  // others: id 3 fills slot 2 whatever the row order.
  categoryTitle.assign(rows.size(), std::string());
  for (const ResultRowPtr& row : rows) {
    if (!milestone_data::Usable(GetWorld(), "categories", *row, {"_id"}, {column})) continue;
    const int id = row->GetInt("_id");
    // Ids outside 1..row count have no place in the list.
    if (id >= 1 && id <= static_cast<int>(rows.size())) categoryTitle[id - 1] = row->GetString(column);
  }
  UpdatePercentages();
}

// Collects the ids of this month's milestones, then counts how many of them appear among the
// achieved rows. Without a chosen child it shows a full ring with no percentage and leaves before
// touching the database.
void AchievementCategory::UpdatePercentages() {
  if (milestone_data::CurrentChild(GetWorld()) == -1) {
    if (Image* i = image.Get()) i->SetFillAmount(1.0f);
    if (Text* p = percent.Get()) p->GetNode().SetActive(false);
    return;
  }
  DatabaseManager* manager = milestone_data::ManagerOrLog(GetWorld());
  if (!manager) return;
  // Only the achievements change while the list is shown; the catalogue is loaded once.
  if (!manager->milestones) manager->UpdateMilestones();
  if (!manager->categories) manager->UpdateCategories();
  if (!manager->timeline) manager->UpdateTimeline();
  manager->UpdateAchieved(manager->latestBabyUpdated);
  std::unordered_set<int> month;
  for (const ResultRowPtr& row : Rows(manager->milestones))
    if (milestone_data::Usable(GetWorld(), "milestones", *row, {"timeline_id", "_id"}) &&
        row->GetInt("timeline_id") == monthNumber_)
      month.insert(row->GetInt("_id"));
  const int total = static_cast<int>(month.size());
  // A milestone stored twice for the child still counts once, so a month never passes 100%.
  std::unordered_set<int> reached;
  for (const ResultRowPtr& row : Rows(manager->achieved)) {
    if (!milestone_data::Usable(GetWorld(), "achieved", *row, {"dev_milestone"})) continue;
    const int id = row->GetInt("dev_milestone");
    // The achieved rows are not limited to this month, so ids outside the month's set are passed
    // over.
    if (month.count(id)) reached.insert(id);
  }
  const int achieved = static_cast<int>(reached.size());
  // A month without milestones shows an empty ring and 0%.
  const float fill = total > 0 ? static_cast<float>(achieved) / static_cast<float>(total) : 0.0f;
  // Multiplied before the integer division, which rounds down: 2 of 3 gives 200 / 3 = 66, and 100%
  // appears only when every milestone is reached.
  const int share = total > 0 ? achieved * 100 / total : 0;
  if (Image* i = image.Get()) i->SetFillAmount(fill);
  if (Text* p = percent.Get()) {
    p->SetText(std::to_string(share) + "%");
    p->GetNode().SetActive(true);
  }
}

// Can be called again: the earlier rows are destroyed and new ones made from the loaded
// milestones, so EnsureAchievementList is the call for building them just once.
void AchievementCategory::PopulateAchievementList() {
  DatabaseManager* manager = milestone_data::ManagerOrLog(GetWorld());
  if (!manager) return;
  Node* holder = contentHolder.Get();
  // The entries are made hidden; they are drawn only once their month is opened.
  if (holder) holder->SetActive(false);
  for (const Weak<Node>& old : entries)
    if (Node* n = old.Get()) n->Destroy();
  entries.clear();
  if (holder) {
    const std::string column = "milestone" + milestone_data::LanguageTag();
    for (const ResultRowPtr& row : Rows(manager->milestones)) {
      if (!milestone_data::Usable(GetWorld(), "milestones", *row, {"timeline_id", "_id", "category_id"}, {column}) ||
          row->GetInt("timeline_id") != monthNumber_)
        continue;
      Node& clone = entryTemplate(*holder);
      AchievementEntry* entry = clone.GetInChildren<AchievementEntry>();
      // A clone without an entry cannot be filled, so it is destroyed before it can take up space
      // in the stack.
      if (!entry) {
        clone.Destroy();
        continue;
      }
      // Lets a click in this row refresh the percentage of this month as well as that of the
      // pinned header.
      if (CheckBoxClick* box = entry->checkBox.Get()) box->categoryScript = Weak<AchievementCategory>(this);
      const int id = row->GetInt("_id");
      // Category ids start at 1 and the lists at 0: id 3 reads element 2. An id of 0 gives -1,
      // which means an empty title and the fallback picture and colour.
      const int k = row->GetInt("category_id") - 1;
      const std::string& title = k >= 0 && k < static_cast<int>(categoryTitle.size()) ? categoryTitle[k] : "";
      entry->UpdateAssets(id, SpriteFor(k), row->GetString(column), "Title", title, ColorFor(k));
      entries.emplace_back(clone);
    }
  }
  // Set even when there is no holder, so EnsureAchievementList does not try again; the return for
  // a missing manager comes earlier and leaves a later try possible.
  populated_ = true;
  Stack();
  StartRoutine(Repostion());
}

void AchievementCategory::EnsureAchievementList() {
  if (!populated_) PopulateAchievementList();
}

// Stacks a second time in the next frame, so row heights that have changed by then are taken into
// account.
Routine AchievementCategory::Repostion() {
  co_await NextFrame();
  Stack();
}

// Places each row below the sum of the heights before it and gives the holder the total. Rows 80
// and 120 high get offsets 0 and -80, and the holder becomes 200 high. Rows that are gone leave no
// gap.
void AchievementCategory::Stack() {
  float y = 0.0f;
  for (const Weak<Node>& entry : entries) {
    Node* n = entry.Get();
    if (!n) continue;
    n->SetOffset({0.0f, -y});
    y += n->GetRect().size.y;
  }
  // The holder stays as it is: hidden since the rows were made, or shown by an opened month.
  if (Node* holder = contentHolder.Get()) holder->SetSize({0.0f, y});
}

// The flag is shared by pictures and colours, so after the first message a gap of either kind goes
// unlogged.
void AchievementCategory::WarnOnce(const std::string& what) {
  if (warned_) return;
  warned_ = true;
  GetWorld().Log().Write("AchievementCategory: " + what + "; using the first picture and a neutral grey");
}

// Returns a reference, so the empty fallback is static and outlives the call.
const std::string& AchievementCategory::SpriteFor(int k) {
  static const std::string none;
  if (k >= 0 && k < static_cast<int>(categorySprite.size())) return categorySprite[k];
  WarnOnce("no picture configured for category " + std::to_string(k + 1));
  return categorySprite.empty() ? none : categorySprite.front();
}

Color AchievementCategory::ColorFor(int k) {
  if (k >= 0 && k < static_cast<int>(categoryColor.size())) return categoryColor[k];
  WarnOnce("no colour configured for category " + std::to_string(k + 1));
  return kNeutral;
}
