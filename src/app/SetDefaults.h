// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"

class World;

// Tap handler that forgets the current child.
class SetDefaults : public Element {
 public:
  void OnClickChild() { SetDefaultChild(GetWorld()); }
  // "loadId" becomes -1 and the store is saved; the screen stays.
  static void SetDefaultChild(World& world);
};
