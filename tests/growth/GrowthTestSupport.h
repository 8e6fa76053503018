// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "children/ChildScreen.h"
#include "data/ChildAge.h"
#include "data/DataTestSupport.h"
#include "engine/platform/Numbers.h"
#include "growth/GrowthService.h"
#include "i18n/LanguageManager.h"

namespace growthtest {

// A world with the database service and one current child, as the growth screens see it:
// the child's row taken from the cached children table and its age on the test clock
// (2026-03-15), through ChildScreen::Instance.
struct DataFolder {
  datatest::TempDir dir;
};

struct GrowthApp : private DataFolder, datatest::DbApp {
  ChildScreen* child = nullptr;
  int id = -1;

  explicit GrowthApp(const std::string& birth = "03/15/2025", const std::string& sex = "M",
                     const std::string& height = "75", const std::string& weight = "9.4")
      : DbApp(dir.path) {
    manager->AddChild("Ana", birth, sex, height, weight, "default", id);
    Prefs().SetInt("loadId", id);
    Prefs().SetInt("options_metric", 1);
    Prefs().SetInt("options_kg", 1);
    manager->UpdateChilds();
    child = &world->Root().AddChild("child").Add<ChildScreen>();
    ChildScreen::Instance = Weak<ChildScreen>(child);
    world->FlushActivation();
    Reload();
  }
  // The run-long growth service, created now: the WHO tables of the assets when installed.
  GrowthService& AddGrowthService() {
    GrowthService& service = world->Root().AddChild("GrowthService").Add<GrowthService>();
    world->FlushActivation();
    return service;
  }
  // The language service with the shipped texts of `tag` ("" English, "_ro" Romanian).
  LanguageManager& AddLanguage(const std::string& tag) {
    LanguageManager& language = world->Root().AddChild("Languages").Add<LanguageManager>();
    world->FlushActivation();
    language.languageTag = tag;
    language.LoadLanguage();
    return language;
  }
  // Takes the child's row again from a fresh children table, as a screen load does.
  void Reload() {
    manager->UpdateChilds();
    for (const auto& row : manager->childs->Rows)
      if (row->Get("_id") == DbValue(id)) child->childCpy = row;
    child->Age = ChildAge::Of(child->childCpy->GetString("birth_date"), world->Clock().Now())->days;
  }
  // The stored rows of a table for the child, as (age, value), in age order.
  std::vector<std::pair<int, double>> Rows(const std::string& table, const std::string& column) {
    auto t = Db().Query("SELECT age, " + column + " FROM " + table + " WHERE baby_id = ? ORDER BY age", {id});
    std::vector<std::pair<int, double>> out;
    for (const auto& r : t->Rows) out.emplace_back(r->GetInt("age"), r->GetDouble(column));
    return out;
  }
};

}  // namespace growthtest
