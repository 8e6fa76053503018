// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

// Shows `list` while at least one child is stored and `emptyList` while none is.
class MenuList : public Element {
 public:
  static inline Weak<MenuList> instance;
  // Set after a child is added: the next frame re-evaluates.
  static inline bool shouldUpdate = false;

  std::vector<Weak<Node>> emptyList;
  std::vector<Weak<Node>> list;

  // Re-evaluates now. Without a children table (no data manager, or the database cannot
  // be used) nothing changes.
  void UpdateList();

 protected:
  void OnStart() override;
  void OnFrame() override {
    if (shouldUpdate) UpdateList();
  }
};
