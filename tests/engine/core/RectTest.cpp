// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Rect.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"

// Checks how a node's anchored rectangle resolves through its parent into a world rectangle, and
// what happens to it on reparenting. Each table row gets a fresh world with a parent under the
// root and a child under that parent, and only the child's result is compared. The numbers rest on
// a 720 x 1280 root whose origin is the bottom-left corner, with y growing upwards.
TEST(Rect, WorldRectanglesOfAnchoredNodes) {
  struct Case {
    const char* name;
    Rect parent;
    // Braced rects read: anchor minimum, anchor maximum, pivot, offset, size, scale. Size is added
    // to the anchor span, so -40 on a 720-wide span leaves 680, inset 20 on each side.
    Rect child;
    // A parent's scale applies to its children: 200 at 0.5 ends at 100, the 40-wide child becomes
    // 20, so it starts at 80.
    WorldRect expected;
  } cases[] = {
      {"point anchor at the centre", Rect::Fill(), Rect::At({0.5f, 0.5f}, {100, 50}), {310, 615, 100, 50}},
      {"bottom-left anchor, offset",
       Rect::Fill(),
       Rect{{0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {1, 1}},
       {20, 30, 100, 50}},
      {"top-right anchor and pivot",
       Rect::Fill(),
       Rect{{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {1, 1}},
       {620, 1230, 100, 50}},
      {"stretched across the width, width 0",
       Rect::Fill(),
       Rect{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {1, 1}},
       {0, 1200, 720, 80}},
      {"stretched with a negative size inset",
       Rect::Fill(),
       Rect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {1, 1}},
       {20, 20, 680, 1240}},
      {"scaled about the pivot",
       Rect::Fill(),
       Rect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {2, 2}},
       {260, 540, 200, 200}},
      {"nested in a bottom-left panel",
       Rect{{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {1, 1}},
       Rect::At({0.5f, 1}, {50, 20}),
       {175, 280, 50, 20}},
      {"nested in a scaled panel",
       Rect{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}, {0.5f, 0.5f}},
       Rect::At({1, 1}, {40, 40}),
       {80, 80, 20, 20}},
  };
  for (const auto& c : cases) {
    World world(Services::ForTests());
    Node& parent = world.Root().AddChild("parent");
    parent.SetRect(c.parent);
    Node& child = parent.AddChild("child");
    child.SetRect(c.child);
    const WorldRect r = child.GetWorldRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3) << c.name;
    EXPECT_NEAR(r.width, c.expected.width, 1e-3) << c.name;
    EXPECT_NEAR(r.height, c.expected.height, 1e-3) << c.name;
  }
}

TEST(Rect, ReparentingCanKeepTheWorldPosition) {
  World world(Services::ForTests());
  Node& a = world.Root().AddChild("a");
  a.SetRect(Rect{{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 300}, {1, 1}});
  Node& b = world.Root().AddChild("b");
  b.SetRect(Rect::At({0.5f, 0.5f}, {40, 40}));
  const WorldRect before = b.GetWorldRect();
  // With true, b stays at 340,620 although its parent now spans 100 to 400.
  b.SetParent(a, true);
  const WorldRect kept = b.GetWorldRect();
  EXPECT_NEAR(kept.x, before.x, 1e-3);
  EXPECT_NEAR(kept.y, before.y, 1e-3);
  Node& c = world.Root().AddChild("c");
  c.SetRect(Rect::At({0.5f, 0.5f}, {40, 40}));
  c.SetParent(a, false);
  EXPECT_NEAR(c.GetWorldRect().x, 100 + 150 - 20, 1e-3) << "taking the parent's layout";
}
