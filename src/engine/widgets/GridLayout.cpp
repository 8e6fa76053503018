// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

// Arranges a node's active children as a grid by rewriting their rects, then optionally fits the
// node's height to the rows. Apply drives this, and every position depends on the column count,
// which is either fixed or worked out from the node's current width on each call.
int GridLayout::ColumnCount() const {
  if (columns_ > 0) return columns_;
  const float width = GetNode().GetRect().anchorMin.x == GetNode().GetRect().anchorMax.x
                          ? GetNode().GetRect().size.x
                          : GetNode().GetWorldRect().width / std::max(GetNode().Frame().scale.x, 1e-6f);
  // n cells have only n - 1 gaps, so one extra spacing evens out the division: width 320, no
  // padding, cell 100 and spacing 10 give 330 / 110 = 3 columns.
  const float usable = width - padding_.left - padding_.right + spacing_.x;
  const float step = cellSize_.x + spacing_.x;
  return std::max(1, step > 0.0f ? static_cast<int>(std::floor(usable / step + 1e-4f)) : 1);
}

Vec2 GridLayout::CellPosition(int index) const {
  const int columns = ColumnCount();
  const int row = index / columns;
  const int column = index % columns;
  return {padding_.left + column * (cellSize_.x + spacing_.x), -(padding_.top + row * (cellSize_.y + spacing_.y))};
}

void GridLayout::Apply() {
  Node& node = GetNode();
  int index = 0;
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    Rect r;
    r.anchorMin = r.anchorMax = {0.0f, 1.0f};
    r.pivot = {0.0f, 1.0f};
    // The index advances only for children that are laid out, so hidden ones leave no empty cell.
    r.offset = CellPosition(index++);
    r.size = cellSize_;
    r.scale = child.GetRect().scale;
    child.SetRect(r);
  }
  if (fitHeight_) {
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
    const int rows = (index + ColumnCount() - 1) / ColumnCount();
    const float height = padding_.top + padding_.bottom + rows * cellSize_.y + std::max(0, rows - 1) * spacing_.y;
    Vec2 size = node.GetRect().size;
    if (node.GetRect().anchorMin.y != node.GetRect().anchorMax.y) return;  // stretched: the parent decides
    size.y = height;
    node.SetSize(size);
  }
}
