// SPDX-License-Identifier: Apache-2.0
#include "ui/HiddenWhileOpen.h"

#include "engine/core/Node.h"
#include "engine/widgets/DrawnArea.h"

void HiddenWhileOpen::OnShow() { Cover(true); }
void HiddenWhileOpen::OnHide() { Cover(false); }
void HiddenWhileOpen::OnDestroy() { Cover(false); }

void HiddenWhileOpen::Cover(bool open) {
  Node* node = covered.Get();
  if (!node) return;
  // Only where it draws is drawn again: a dialog opening over the screen keeps the rest.
  if (open && node->ActiveSelf()) {
    node->SetActive(false, DrawnArea(*node));
    hid_ = true;
  } else if (!open && hid_) {
    node->SetActive(true, DrawnArea(*node));
    hid_ = false;
  }
}
