// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/widgets/Polyline.h"
#include "engine/widgets/WidgetWorld.h"

namespace {

// Maps normalized points onto a node's rectangle as origin plus point times size, without
// clamping: (1.5, -0.5) gives (100 + 1.5 x 200, 50 - 0.5 x 100) = (400, 0).
TEST(PolylineTest, NormalizedPointsMapOntoTheRectangleAndBeyondIt) {
  WidgetWorld w;
  Node& n = w.world.Root().AddChild("chart");
  n.SetRect(Rect::At({0.0f, 0.0f}, {200, 100}, {100, 50}));  // x 100..300, y 50..150
  Polyline& line = n.Add<Polyline>();
  line.SetPoints({{0, 0}, {1, 1}, {0.5f, 0.25f}, {1.5f, -0.5f}});
  const std::vector<Vec2> expected{{100, 50}, {300, 150}, {200, 75}, {400, 0}};
  EXPECT_EQ(line.WorldPoints(), expected);
}

}  // namespace
