// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../data/DataTestSupport.h"
#include "children/ChildSpawner.h"
#include "children/MenuList.h"
#include "data/DatabaseManager.h"
#include "engine/core/World.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/Services.h"
#include "engine/widgets/InputRouter.h"
#include "screens/AppScreens.h"
#include "ui/ScreenNames.h"

namespace screentest {

// The whole app on test services with the input router, on a data folder of its own, driven
// frame by frame with keys and taps as a person would.
struct AppWorld {
  datatest::TempDir dir;
  std::unique_ptr<World> world;
  InputRouter* router = nullptr;

  // `setUp` runs on the services before the app starts (preferences of an earlier run).
  template <class F>
  explicit AppWorld(F setUp) {
    Services s = Services::ForTests(dir.path);
    s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders(dir.path, datatest::AssetDir()));
    setUp(s);
    world = std::make_unique<World>(std::move(s));
    auto r = std::make_unique<InputRouter>(*world);
    router = r.get();
    world->SetInputHandler(std::move(r));
    RegisterAppScreens(*world);
    world->LoadScreen(ScreenNames::start);
    for (int i = 0; i < 240 && world->CurrentScreen() != ScreenNames::main; ++i) Frames();
    Frames(2);
  }
  AppWorld()
      : AppWorld([](Services& s) {
          s.prefs->SetInt("showedDisclaimer", 1);
          s.prefs->SetInt("rate_rated", 1);
        }) {}
  ~AppWorld() { ChildSpawner::shouldUpdate = MenuList::shouldUpdate = false; }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) world->Step(1.0f / 60.0f);
  }
  void Key(::Key key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    world->PushInput(e);
    Frames();
  }
  // Taps the middle of the named node, as a script's `tap #name` does.
  void Tap(const std::string& name) {
    Node* node = world->Root().Find(name);
    ASSERT_TRUE(node && node->ActiveInHierarchy()) << name;
    const Vec2 p = node->GetWorldRect().Center();
    for (auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
      InputEvent e;
      e.type = type;
      e.position = p;
      world->PushInput(e);
      Frames();
    }
    Frames();
  }
  void AddChildren(const std::vector<std::string>& names) {
    DatabaseManager* data = DatabaseManager::instance.Get();
    ASSERT_NE(data, nullptr);
    for (const std::string& name : names) {
      int id = -1;
      data->AddChild(name, "03/15/2025", "M", "50", "3.5", "", id);
    }
    ChildSpawner::shouldUpdate = MenuList::shouldUpdate = true;
    Frames(3);
  }
  std::vector<std::string> StoredChildren() {
    std::vector<std::string> names;
    DatabaseManager* data = DatabaseManager::instance.Get();
    if (!data) return names;
    data->UpdateChilds();
    if (data->childs)
      for (const auto& row : data->childs->Rows) names.push_back(row->GetString("baby_name"));
    return names;
  }
  // How many shown nodes carry the name.
  int Shown(const std::string& name) { return Count(world->Root(), name); }

 private:
  static int Count(const Node& node, const std::string& name) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return 0;
    int n = node.Name() == name ? 1 : 0;
    for (size_t i = 0; i < node.ChildCount(); ++i) n += Count(node.Child(i), name);
    return n;
  }
};

}  // namespace screentest
