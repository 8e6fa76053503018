// SPDX-License-Identifier: Apache-2.0
#include "children/ChildEntry.h"

#include "children/DeletePanelScript.h"
#include "data/DatabaseManager.h"
#include "engine/core/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

// Also remembers the id, which DeleteChild passes on; parts that are not set are skipped.
void ChildEntry::SetValues(int id, const std::string& name, const std::string& ageText, const std::string& sprite) {
  id_ = id;
  if (childName) childName->SetText(name);
  if (age) age->SetText(ageText);
  if (image) image->SetSprite(sprite);
}

void ChildEntry::DeleteChild() {
  if (!DatabaseManager::instance || !panelTemplate) return;
  // Without a panel layer, the confirmation goes under the world's root.
  Node& parent = canvas ? *canvas : GetWorld().Root();
  Node& panel = panelTemplate(parent);
  // The cloned panel does not know its child, so the row's id is handed over here.
  if (auto* script = panel.GetInChildren<DeletePanelScript>()) script->id = id_;
}
