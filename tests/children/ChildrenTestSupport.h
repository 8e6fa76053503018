// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>

#include "../data/DataTestSupport.h"
#include "children/ChildSpawner.h"
#include "children/MenuList.h"
#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "data/StoredDate.h"
#include "engine/core/World.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/Services.h"
#include "i18n/LanguageManager.h"

namespace childrentest {

// A world with the run-long data and language services on a fresh data folder, the clock
// at 2026-03-15 12:00, metric units, and the refresh flags cleared.
struct ChildrenApp {
  // Members are destroyed in reverse order, so the world, with the database it opened in this
  // folder, goes before the folder object does.
  datatest::TempDir dir;
  std::unique_ptr<World> world;
  // Borrowed from the component on the world's node, so it must not be used once the world is
  // gone.
  DatabaseManager* data = nullptr;

  explicit ChildrenApp(const std::string& locale = "en_US") {
    Services s = Services::ForTests(dir.path);
    // Has to replace the file service before s is moved into the world below.
    s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders(dir.path, datatest::AssetDir()));
    s.numbers = std::make_unique<Numbers>(locale);
    world = std::make_unique<World>(std::move(s));
    Node& services = world->Root().AddChild("DatabaseManager");
    services.Add<SqliteManager>();
    data = &services.Add<DatabaseManager>();
    world->Root().AddChild("LanguageManager").Add<LanguageManager>();
    world->FlushActivation();
    // As the initialiser leaves them on a first start.
    world->Prefs().SetInt("options_metric", 1);
    world->Prefs().SetInt("options_kg", 1);
    // These flags are static and outlive the world, so they are cleared here and again in the
    // destructor; otherwise one test's refresh request would show up in the next.
    ChildSpawner::shouldUpdate = false;
    MenuList::shouldUpdate = false;
  }
  ~ChildrenApp() {
    ChildSpawner::shouldUpdate = false;
    MenuList::shouldUpdate = false;
  }

  // The cast is to a reference, so it throws std::bad_cast if the world runs on another kind of
  // clock.
  FixedClock& Clock() { return dynamic_cast<FixedClock&>(world->Clock()); }
  ::Prefs& Prefs() { return world->Prefs(); }
  LocalDateTime Now() { return world->Clock().Now(); }
  // The date `days` before today, in its stored form.
  std::string DaysAgo(int days) {
    // Going through a day number carries the subtraction across months and years: 15 days before
    // 2026-03-15 gives 02/28/2026. A negative count gives a future date.
    LocalDateTime t = Now();
    return StoredDate::Format(
        LocalDateTime::FromCivilDays(LocalDateTime::DaysFromCivil(t.year, t.month, t.day) - days));
  }
  int AddChild(const std::string& name, const std::string& sex = "F", const std::string& birth = "03/15/2025",
               const std::string& height = "50", const std::string& weight = "3.5") {
    int id = -1;
    data->AddChild(name, birth, sex, height, weight, "default", id);
    return id;
  }
  int ChildCount() {
    // Reloads the rows first, so the count includes children added since the last load. A missing
    // result gives -1, which a test can tell from an empty table's 0.
    data->UpdateChilds();
    return data->childs ? static_cast<int>(data->childs->Rows.size()) : -1;
  }
  ResultRowPtr LastChild() {
    // Needs at least one stored child, as back() has no meaning on an empty list.
    data->UpdateChilds();
    return data->childs->Rows.back();
  }
};

}  // namespace childrentest
