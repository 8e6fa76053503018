#pragma once

#include <string>

#include "data/ResultTable.h"

class World;
class DatabaseManager;

// Small helpers shared by the milestone elements.
namespace milestone_data {

// The rows of a cache; a cache that holds no table has none.
inline const std::vector<ResultRowPtr>& Rows(const ResultTablePtr& table) {
  static const std::vector<ResultRowPtr> none;
  return table ? table->Rows : none;
}

// "" for the default language, "_ro" for Romanian; "" while no language service runs.
std::string LanguageTag();
// The "completed" text followed by the stored date as the locale reads it ("Reached on Nov 5,
// 2026"); throws like LanguageManager::Get when the table lacks it.
std::string CompletedText(const World& world, const std::string& date);
// The current child's id, -1 for none.
int CurrentChild(const World& world);
// The data manager, or null after logging "DatabaseManager unitialized".
DatabaseManager* ManagerOrLog(World& world);

}  // namespace milestone_data
