// SPDX-License-Identifier: Apache-2.0
#include "ui/DestroyObject.h"

#include "engine/core/Node.h"

void DestroyObject::OnClick() {
  // The handle is resolved at the tap, and an empty one is skipped.
  if (Node* node = obj.Get()) node->Destroy();
}
