// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace {

// Checks that layouts with the same text, font size, width and wrapping share one prepared
// shaping, and that changing one leaves the others alone. Settle gives them equal settings apart
// from text and width.
void Settle(TextLayout& layout, const char* text, float width) {
  layout.SetText(text);
  layout.SetFontSize(28);
  layout.SetWidth(width);
  layout.SetWrap(true);
}

TEST(TextLayoutTest, LikeLayoutsShareOneShapingAndAChangeToOneLeavesTheOthersAsTheyWere) {
  TextLayout a, b, narrow;
  Settle(a, "Knows the people they see every day.", 600);
  Settle(b, "Knows the people they see every day.", 600);
  Settle(narrow, "Knows the people they see every day.", 200);
  EXPECT_EQ(a.Prepared(), b.Prepared());
  const Vec2 oneLine = b.Size();
  // Another width wraps the same text differently: it is shaped apart.
  EXPECT_NE(narrow.Prepared(), a.Prepared());
  EXPECT_GT(narrow.Size().y, oneLine.y);

  // This text needs several lines at 600, so only the changed layout may grow taller.
  a.SetText("Squeals with delight. Squeals with delight. Squeals with delight.");
  EXPECT_GT(a.Size().y, oneLine.y);
  EXPECT_EQ(b.Size().x, oneLine.x);
  EXPECT_EQ(b.Size().y, oneLine.y);
  EXPECT_EQ(b.Text(), "Knows the people they see every day.");
}

}  // namespace
