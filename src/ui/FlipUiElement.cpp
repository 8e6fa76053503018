// SPDX-License-Identifier: Apache-2.0
#include "ui/FlipUiElement.h"

#include "engine/core/Node.h"

// The size is kept and only the sign turns: a scale of (2, 3) flipped horizontally becomes (-2,
// 3).
void FlipUiElement::Flip() {
  Node* node = target.Get();
  if (!node) return;
  Vec2 scale = node->GetRect().scale;
  if (horizontal) scale.x = -scale.x;
  if (vertical) scale.y = -scale.y;
  node->SetScale(scale);
}
