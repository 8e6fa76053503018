// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;

// Hides `covered` while this element's node is shown, and shows it again when the node is
// hidden or goes: for a control that a dialog's see-through dim would otherwise let show
// through below the dialog's card.
class HiddenWhileOpen : public Element {
 public:
  Weak<Node> covered;

 protected:
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void Cover(bool open);
  bool hid_ = false;  // only what this element hid is shown again
};
