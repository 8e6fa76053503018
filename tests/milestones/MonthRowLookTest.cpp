// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/platform/Services.h"
#include "milestones/MilestoneTestSupport.h"
#include "milestones/MonthRowLook.h"
#include "ui/AppTheme.h"
#include "ui/FlipUiElement.h"

// Builds a month row by hand and takes it through closed, opened and closed again. Nothing calls
// MonthRowLook directly: the test changes the row's height, the fill's colour and the arrow's
// flip, and after the next step the look has to match. Each change therefore needs a step before
// it can be checked.
TEST(MonthRowLook, FollowsTheRowsHeightTheRingsColourAndTheArrowsMirroring) {
  World world(Services::ForTests());
  Node& row = world.Root().AddChild("month");
  row.SetRect(mstest::TopRow(168.0f));
  Node& ring = row.AddChild("ring");
  ring.SetRect(Rect::At({1.0f, 0.5f}, {112.0f, 112.0f}, {-72.0f, 0.0f}));
  Image& fill = ring.Add<Image>();
  Text& percent = row.AddChild("percent").Add<Text>();
  Image& strip = row.AddChild("strip").Add<Image>();
  Node& arrowNode = row.AddChild("arrow");
  Image& arrow = arrowNode.Add<Image>();
  FlipUiElement& flip = arrowNode.Add<FlipUiElement>();
  flip.target = Weak<Node>(arrowNode);
  flip.vertical = true;
  MonthRowLook& look = row.Add<MonthRowLook>();
  look.closedHeight = 168.0f;
  look.ring = Weak<Node>(ring);
  look.percent = Weak<Text>(percent);
  look.fill = Weak<Image>(fill);
  look.strip = Weak<Image>(strip);
  look.arrow = Weak<Image>(arrow);
  look.arrowNormal = "down.svg";
  look.arrowFlipped = "up.svg";
  // A step of no time is enough, since the look depends on the row's state and not on elapsed
  // time.
  world.Step(0.0f);
  EXPECT_FALSE(look.IsSlim());
  EXPECT_TRUE(ring.ActiveSelf());
  EXPECT_EQ(percent.GetNode().GetRect(), ring.GetRect());  // the percentage sits in the ring
  EXPECT_EQ(arrow.Sprite(), "down.svg");

  fill.SetColor(AppTheme::thinking);
  // 56 is below the closedHeight of 168, which makes the row slim: the ring goes, the percentage
  // leaves its place and the strip carries the colour.
  row.SetSize({0.0f, 56.0f});  // opened
  flip.Flip();
  world.Step(0.0f);
  EXPECT_TRUE(look.IsSlim());
  EXPECT_FALSE(ring.ActiveSelf());
  EXPECT_NE(percent.GetNode().GetRect(), ring.GetRect());
  EXPECT_EQ(strip.GetColor(), AppTheme::thinking);
  EXPECT_EQ(arrow.Sprite(), "up.svg");

  row.SetSize({0.0f, 168.0f});  // closed again
  flip.Flip();
  world.Step(0.0f);
  EXPECT_TRUE(ring.ActiveSelf());
  EXPECT_EQ(arrow.Sprite(), "down.svg");
}
