// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "ui/FlipUiElement.h"

// Flips an arrow twice for each choice of axes: the first flip negates the chosen parts of the
// scale, the second negates them again and so restores it.
TEST(FlipUiElement, MirrorsTheChosenAxesAndFlipsBack) {
  World world(Services::ForTests());
  struct Case {
    bool horizontal, vertical;
    Vec2 flipped;
  } cases[] = {{false, false, {1, 2}}, {true, false, {-1, 2}}, {false, true, {1, -2}}, {true, true, {-1, -2}}};
  for (const auto& c : cases) {
    Node& arrow = world.Root().AddChild("arrow");
    // The two parts differ so that a flip of the wrong axis shows: horizontal alone must give (-1,
    // 2), not (1, -2).
    arrow.SetScale({1, 2});
    FlipUiElement& flip = arrow.Add<FlipUiElement>();
    flip.target = Weak<Node>(arrow);
    flip.horizontal = c.horizontal;
    flip.vertical = c.vertical;
    flip.Flip();
    EXPECT_EQ(arrow.GetRect().scale, c.flipped) << c.horizontal << c.vertical;
    flip.Flip();
    EXPECT_EQ(arrow.GetRect().scale, Vec2(1, 2));
  }
}
