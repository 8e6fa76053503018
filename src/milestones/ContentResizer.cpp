// SPDX-License-Identifier: Apache-2.0
#include "milestones/ContentResizer.h"

#include "engine/core/Node.h"

// Sets the height to the count times the row pitch after each count change, keeping the width.
void ContentResizer::SetElementsCount(int count) {
  elementsCount_ = count;
  Resize();
}

void ContentResizer::Resize() {
  Node& node = GetNode();
  node.SetSize({node.GetRect().size.x, (elementSize + offsetY) * static_cast<float>(elementsCount_)});
}
