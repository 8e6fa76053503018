// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class ChildEntry;

// A row's tap handler: makes the row's child the current one and opens its overview.
class SelectChild : public Element {
 public:
  Weak<ChildEntry> entry;

  void SwapScene();

 protected:
  void OnCreate() override;
};
