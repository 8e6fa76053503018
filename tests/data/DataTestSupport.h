// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"

namespace datatest {

// A fresh folder, removed afterwards.
struct TempDir {
  std::string path;
  TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter does so
    // within one program: process 4711 gets names ending in "-4711-0", then "-4711-1".
    path = (std::filesystem::temp_directory_path() /
            ("pebblory-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    // Process ids get reused, so a folder left behind by a run that ended early is cleared first.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    // With an error code, file system trouble is reported instead of thrown; an exception leaving
    // a destructor would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return (std::filesystem::path(path) / name).string(); }
};

inline std::string AssetDir() { return PEBBLORY_TEST_ASSET_DIR; }

// A file that cannot be opened reads as "", the same as an empty one.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The app's start-up for the storage layer: a world on `data` (and `assets`) with the
// database service node, created.
struct DbApp {
  std::unique_ptr<World> world;
  SqliteManager* sql = nullptr;
  DatabaseManager* manager = nullptr;

  explicit DbApp(const std::string& data, const std::string& assets = AssetDir(), bool android = false) {
    Services s = Services::ForTests(data);
    s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders(data, assets));
    if (android) s.device = std::make_unique<FixedDevice>("en", true);
    world = std::make_unique<World>(std::move(s));
    Node& node = world->Root().AddChild("Database");
    // Both elements are on the node before FlushActivation runs, so the manager can find its
    // statement builder there.
    sql = &node.Add<SqliteManager>();
    manager = &node.Add<DatabaseManager>();
    world->FlushActivation();
  }
  RecordingLog& Log() { return dynamic_cast<RecordingLog&>(world->Log()); }
  MemoryPrefs& Prefs() { return dynamic_cast<MemoryPrefs&>(world->Prefs()); }
  FixedClock& Clock() { return dynamic_cast<FixedClock&>(world->Clock()); }
  DatabaseHandle& Db() { return *sql->sqlDB; }
  // A single integer from a query.
  int Count(const std::string& statement, const DbValues& bound = {}) {
    auto t = Db().Query(statement, bound);
    // A first cell that is not an int32_t (null, real, text) gives -1, while a result without rows
    // throws from at(0). The database must be usable, because Query otherwise returns null.
    return t->Rows.at(0)->Values().at(0).index() == 1 ? std::get<int32_t>(t->Rows.at(0)->Values().at(0)) : -1;
  }
  int AddChild(const std::string& name, const std::string& birth = "03/15/2025") {
    int id = -1;
    manager->AddChild(name, birth, "F", "50", "3.5", "default", id);
    return id;
  }
};

}  // namespace datatest
