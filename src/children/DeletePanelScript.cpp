// SPDX-License-Identifier: Apache-2.0
#include "children/DeletePanelScript.h"

#include <string>

#include "children/ChildSpawner.h"
#include "children/MenuList.h"
#include "children/SaveError.h"
#include "data/DatabaseManager.h"
#include "engine/core/Node.h"

// Removes the panel's child, then refreshes the child list and the menu if they exist. If the
// removal throws, the error is reported on screen and both stay as they were; either way the panel
// closes.
void DeletePanelScript::DeleteChild() {
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!data) return;
  try {
    data->RemoveBaby(std::to_string(id));
  } catch (const std::exception& e) {
    SaveError::ReportOnScreen(GetWorld(), "Child " + std::to_string(id) + " could not be removed:", e);
    ClosePanel();
    return;
  }
  if (ChildSpawner* spawner = ChildSpawner::instance.Get()) spawner->Spawn();
  if (MenuList* menu = MenuList::instance.Get()) menu->UpdateList();
  // Comes last because it destroys the node this script belongs to.
  ClosePanel();
}

void DeletePanelScript::ClosePanel() { GetNode().Destroy(); }
