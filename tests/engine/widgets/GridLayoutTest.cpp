// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/widgets/GridLayout.h"
#include "engine/widgets/WidgetWorld.h"

namespace {

// Lays out six cells, one of them inactive, and checks the columns, the offsets, the fitted height
// and the new arrangement once a column count is set. A frame is stepped after each round of
// changes, before the results are read.
TEST(GridLayoutTest, PlacesActiveChildrenInRowsBelowTheTopPadding) {
  WidgetWorld w;
  Node& grid = w.world.Root().AddChild("grid");
  grid.SetRect(Rect::At({0.5f, 0.5f}, {500, 100}));
  GridLayout& layout = grid.Add<GridLayout>();
  layout.SetCellSize({100, 50});
  layout.SetSpacing({20, 10});
  // The two 10s are the sides and the 30 is the top, as the first row's offset of -30 shows.
  layout.SetPadding({10, 10, 30, 0});
  layout.SetFitHeight(true);
  for (int i = 0; i < 6; ++i) grid.AddChild("cell" + std::to_string(i));
  grid.Child(1).SetActive(false);  // skipped
  w.Frames();

  // 500 wide - 20 padding + 20 spacing = 500 = 4 cells of 120.
  EXPECT_EQ(layout.ColumnCount(), 4);
  struct Row {
    size_t child;
    Vec2 offset;  // from the grid's top-left corner
  };
  // Offsets go down from the top edge, so y is negative. Child 5 is the fifth active one and opens
  // the second row: x is back at 10 and y is -(30 + 50 + 10) = -90.
  for (Row r : {Row{0, {10, -30}}, Row{2, {130, -30}}, Row{3, {250, -30}}, Row{4, {370, -30}}, Row{5, {10, -90}}}) {
    const Rect& rect = grid.Child(r.child).GetRect();
    EXPECT_EQ(rect.offset, r.offset) << "child " << r.child;
    EXPECT_EQ(rect.size, (Vec2{100, 50}));
    EXPECT_EQ(rect.anchorMin, (Vec2{0, 1}));
  }
  EXPECT_FLOAT_EQ(grid.GetRect().size.y, 30 + 50 + 10 + 50);
  const WorldRect first = grid.Child(0).GetWorldRect();
  EXPECT_FLOAT_EQ(first.x, 110 + 10);
  EXPECT_FLOAT_EQ(first.Top(), 640 + 140 / 2 - 30);  // centred, 140 high after fitting

  layout.SetColumns(2);
  w.Frames();
  EXPECT_EQ(grid.Child(4).GetRect().offset, (Vec2{130, -90}));  // the fourth active child
}

}  // namespace
