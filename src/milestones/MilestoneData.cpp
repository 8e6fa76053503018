// SPDX-License-Identifier: Apache-2.0
#include "milestones/MilestoneData.h"

#include <set>

#include "data/DatabaseManager.h"
#include "data/StoredDate.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Prefs.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"

namespace milestone_data {

// Callers append this to a column name, such as "milestone" or "milestone_ro", so it must match
// the column suffixes of the tables.
std::string LanguageTag() {
  LanguageManager* language = LanguageManager::instance.Get();
  return language ? language->languageTag : std::string();
}

std::string CompletedText(const World& world, const std::string& date) {
  return LanguageManager::TextOf(TextKeys::completed) + StoredDate::Shown(date, world.Numbers().Dates());
}

int CurrentChild(const World& world) { return world.Prefs().GetInt("loadId"); }

// Checks the type each column holds, not its content: an empty string passes as text, while a null
// is neither an integer nor text and fails.
bool Usable(World& world, std::string_view table, const ResultRow& row, std::initializer_list<std::string_view> ints,
            std::initializer_list<std::string_view> texts) {
  // With several bad columns the last one checked is kept, so a text column is named before an
  // integer one.
  std::string bad;
  for (std::string_view c : ints)
    if (!std::holds_alternative<int32_t>(row.Get(c))) bad = c;
  for (std::string_view c : texts)
    if (!std::holds_alternative<std::string>(row.Get(c))) bad = c;
  if (bad.empty()) return true;
  // Once per row: the id when it is one, else the row's place in its table's text form.
  static std::set<std::string> logged;
  // The id itself may be the damaged value, so its type is checked before it is read.
  const DbValue& id = row.Get("_id");
  const std::string which = std::holds_alternative<int32_t>(id) ? std::to_string(std::get<int32_t>(id)) : "?";
  // The column is part of the key, as in "timeline/7/milestone_ro", so a row is logged again if a
  // different column fails later, for example after a change of language.
  const std::string key = std::string(table) + "/" + which + "/" + bad;
  if (logged.insert(key).second)
    world.Log().Write("Milestones: a row of " + std::string(table) + " (id " + which + ") has no usable \"" + bad +
                      "\"; it is left out");
  return false;
}

DatabaseManager* ManagerOrLog(World& world) {
  DatabaseManager* manager = DatabaseManager::instance.Get();
  if (!manager) world.Log().Write("DatabaseManager unitialized");
  return manager;
}

}  // namespace milestone_data
