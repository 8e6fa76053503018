// SPDX-License-Identifier: Apache-2.0
#include "children/MenuList.h"

#include "data/DatabaseManager.h"

// Switches between the nodes for an empty and a filled children table. UpdateList reloads the
// table first, then clears the request flag even when there was no table.
void MenuList::OnStart() {
  instance = Weak<MenuList>(this);
  UpdateList();
}

void MenuList::UpdateList() {
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (data) {
    data->UpdateChilds();
    if (data->childs) {
      const bool any = !data->childs->Rows.empty();
      for (auto& n : emptyList)
        if (n) n->SetActive(!any);
      for (auto& n : list)
        if (n) n->SetActive(any);
    }
  }
  shouldUpdate = false;
}
