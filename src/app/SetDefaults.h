#pragma once

#include "engine/core/Element.h"

// Tap handler that forgets the current child.
class SetDefaults : public Element {
 public:
  void OnClickChild() { SetDefaultChild(); }
  // "loadId" becomes -1 and the store is saved; the screen stays.
  static void SetDefaultChild();
};
