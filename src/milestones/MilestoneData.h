// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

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
// True when `row` holds integers in the columns `ints` and text in `texts`. A row that does
// not (text where an id belongs, a null name) is left out by the caller; it is logged once
// per table and row, so that one damaged row costs that row, never the whole list.
bool Usable(World& world, std::string_view table, const ResultRow& row, std::initializer_list<std::string_view> ints,
            std::initializer_list<std::string_view> texts = {});
// The data manager, or null after logging "DatabaseManager unitialized".
DatabaseManager* ManagerOrLog(World& world);

}  // namespace milestone_data
