// SPDX-License-Identifier: Apache-2.0
#include "ui/HiddenWhileOpen.h"

#include "engine/core/Node.h"

void HiddenWhileOpen::OnShow() { Cover(true); }
void HiddenWhileOpen::OnHide() { Cover(false); }
void HiddenWhileOpen::OnDestroy() { Cover(false); }

void HiddenWhileOpen::Cover(bool open) {
  Node* node = covered.Get();
  if (!node) return;
  if (open && node->ActiveSelf()) {
    node->SetActive(false);
    hid_ = true;
  } else if (!open && hid_) {
    node->SetActive(true);
    hid_ = false;
  }
}
