// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Vec2.h"

// Places the active children of its node in rows of cells, left to right and top to bottom,
// after every frame's updates. With fitHeight the node's height follows the rows (for the
// content of a scroll view).
class GridLayout final : public Element {
 public:
  struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
  };

  void SetCellSize(Vec2 size) { cellSize_ = size; }
  void SetSpacing(Vec2 spacing) { spacing_ = spacing; }
  void SetPadding(Padding padding) { padding_ = padding; }
  void SetTopPadding(float top) { padding_.top = top; }
  // A fixed number of columns; 0 fits as many as the width holds (at least one).
  void SetColumns(int columns) { columns_ = columns; }
  void SetFitHeight(bool fit) { fitHeight_ = fit; }

  int ColumnCount() const;
  // The top-left corner of cell `index`, from the node's top-left corner (y down is negative).
  Vec2 CellPosition(int index) const;
  // Lays the children out now.
  void Apply();

 protected:
  void OnLateFrame() override { Apply(); }

 private:
  Vec2 cellSize_{100.0f, 100.0f};
  Vec2 spacing_{0.0f, 0.0f};
  Padding padding_;
  int columns_ = 0;
  bool fitHeight_ = false;
};
