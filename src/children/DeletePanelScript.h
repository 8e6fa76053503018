// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"

// The delete confirmation panel: confirming removes the child and all its data and rebuilds
// the list at once; cancelling closes the panel.
class DeletePanelScript : public Element {
 public:
  int id = -1;

  void DeleteChild();
  void ClosePanel();
};
