// SPDX-License-Identifier: Apache-2.0
#include "children/ChildSpawner.h"

#include "children/ChildEntry.h"
#include "data/ChildAge.h"
#include "data/DatabaseManager.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/widgets/GridLayout.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"

// Rebuilds the visible list of children from the database. Spawn drops the old rows, reloads the
// children table, sets the padding for the new count and clones one row per child, filling its
// ChildEntry with name, age text and picture. The clones are kept as weak references in `list`,
// which ClearList uses to destroy them before the next build.
float ChildSpawner::TopPadding(int count) {
  if (count == 1) return 175.0f;
  if (count == 2) return 100.0f;
  return 0.0f;
}

// With the label "Month " and an age of 3 months this gives "- Month 3 -"; without a usable age
// the number is left out.
std::string ChildSpawner::AgeText(const std::string& monthLabel, const std::string& birthDate,
                                  const LocalDateTime& now) {
  std::string text = "- " + monthLabel;
  if (!birthDate.empty())
    if (auto age = ChildAge::Of(birthDate, now)) text += std::to_string(age->months);
  return text + " -";
}

void ChildSpawner::ClearList() {
  for (auto& row : list)
    if (row) row->Destroy();
  list.clear();
}

void ChildSpawner::Spawn() {
  // Cleared first, so the request is used up even when Spawn returns early below.
  shouldUpdate = false;
  ClearList();
  size = 0;
  DatabaseManager* data = DatabaseManager::instance.Get();
  ResultTablePtr table;
  if (data) {
    data->UpdateChilds();
    table = data->childs;
    if (table) size = static_cast<int>(table->Rows.size());
  }
  // Set before the early return, so an empty or missing table resets the padding to 0.
  if (layoutGroup) layoutGroup->SetTopPadding(TopPadding(size));
  if (!table || !rowTemplate || !contentTransform) return;

  World& world = GetWorld();
  // Read once, so the ages in all rows are worked out from the same moment.
  const LocalDateTime now = world.Clock().Now();
  const std::string monthLabel = LanguageManager::TextOf(TextKeys::monthCapital);
  int index = 0;
  for (const auto& row : table->Rows) {
    Node& clone = rowTemplate(*contentTransform);
    clone.SetScale({1.0f, 1.0f});
    clone.SetName(rowNamePrefix + std::to_string(index));
    const std::string sex = row->IsNull("sex") ? std::string() : row->GetString("sex");
    const std::string birth = row->IsNull("birth_date") ? std::string() : row->GetString("birth_date");
    const std::string name = row->IsNull("baby_name") ? std::string() : row->GetString("baby_name");
    if (ChildEntry* entry = clone.GetInChildren<ChildEntry>()) {
      entry->SetValues(row->GetInt("_id"), name, AgeText(monthLabel, birth, now),
                       sex == "M" ? defaultMale : defaultFemale);
      if (entry->deleteButton) entry->deleteButton->SetName(clone.Name() + "-delete");
    }
    list.push_back(Weak<Node>(&clone));
    ++index;
  }
}
