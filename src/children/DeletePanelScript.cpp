#include "children/DeletePanelScript.h"

#include <string>

#include "children/ChildSpawner.h"
#include "children/MenuList.h"
#include "data/DatabaseManager.h"
#include "engine/core/Node.h"

void DeletePanelScript::DeleteChild() {
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!data) return;
  data->RemoveBaby(std::to_string(id));
  if (ChildSpawner* spawner = ChildSpawner::instance.Get()) spawner->Spawn();
  if (MenuList* menu = MenuList::instance.Get()) menu->UpdateList();
  ClosePanel();
}

void DeletePanelScript::ClosePanel() { GetNode().Destroy(); }
