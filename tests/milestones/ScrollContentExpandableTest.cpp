// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/platform/Services.h"
#include "milestones/ContentResizer.h"
#include "milestones/MilestoneTestSupport.h"
#include "milestones/PinClick.h"
#include "milestones/ScrollContentExpandable.h"
#include "milestones/ToggleClick.h"
#include "screens/MilestonesScreen.h"

using mstest::TopRow;

namespace {

// The screen's month rows, closed 60 high with gaps of 10; every month's milestone list is 400 high.
class ListTest : public ::testing::Test {
 protected:
  // Rows are placed and handed over before SetValues, which is told their number and measures.
  explicit ListTest(int rows = 12) : world(Services::ForTests()) {
    Node& content = world.Root().AddChild("content");
    content.SetRect(TopRow(0.0f));
    Node& header = world.Root().AddChild("pinned-header");
    header.SetActive(false);
    list = &world.Root().AddChild("list").Add<ScrollContentExpandable>();
    list->contentHolder = Weak<Node>(content);
    list->transitionTime = 0.5f;
    list->targetObject = Weak<Node>(header);
    list->pinClick = Weak<PinClick>(header.Add<PinClick>());
    for (int k = 0; k < rows; ++k) {
      // The screen's own month row, placed and handed to the list as the list's builder does.
      Node& row = content.AddChild("month-" + std::to_string(k));
      row.SetRect(TopRow(60.0f));
      BuildMonthRow(row);
      // Row k goes 70 * k down, its height of 60 and the gap of 10: row 2 at -140.
      row.SetOffset({0.0f, -70.0f * k});
      AchievementCategory& c = *row.Get<AchievementCategory>();
      // Gives the milestone list a fixed height, so that the expected positions can be worked out,
      // and leaves it hidden as in a closed month.
      c.contentHolder->SetSize({0.0f, 400.0f});
      c.contentHolder->SetActive(false);
      ToggleClick& t = *row.Get<ToggleClick>();
      t.scrollScript = Weak<ScrollContentExpandable>(list);
      t.index = k;
      list->content->emplace_back(row);
    }
    list->SetValues(60.0f, 10.0f, rows);
    // A frame of no time: a tap right after it makes its first transition step with 0 seconds gone
    // and so doesn't move the view yet.
    world.Step(0.0f);
  }
  Node& Row(int k) { return *list->Row(k); }
  float Y(int k) { return Row(k).GetRect().offset.y; }
  float Height(int k) { return Row(k).GetRect().size.y; }
  float ContentHeight() { return list->contentHolder->GetRect().size.y; }
  ToggleClick& Toggle(int k) { return *Row(k).Get<ToggleClick>(); }
  // The arrow is turned by mirroring, that is by a negative vertical scale, so a second turn
  // brings it back.
  bool ArrowTurned(int k) { return Row(k).Find("arrow")->GetRect().scale.y < 0; }
  bool HeaderShown() { return list->targetObject->ActiveSelf(); }
  // Frames until the transition has pinned the month.
  void Settle() {
    // With 0.5 s of transition this takes four frames and one more for the pinning; the bound of
    // 200 keeps a transition that never ends from hanging the test.
    for (int i = 0; i < 200 && list->InTransition(); ++i) world.Step(0.125f);
  }
  // The list reacts to a new position in its step, not in SetContentY, hence the frame after it.
  void ScrollTo(float y) {
    list->SetContentY(y);
    world.Step(1.0f / 60);
  }

  World world;
  ScrollContentExpandable* list = nullptr;
};

// Three rows are fewer than the five that closing counts back from the end.
class ShortListTest : public ListTest {
 protected:
  ShortListTest() : ListTest(3) {}
};

}  // namespace

// 12 rows of 70 less the gap after the last one make 830; row 11 starts at 11 * 70 = 770.
TEST_F(ListTest, ClosedRowsStackWithGaps) {
  EXPECT_FLOAT_EQ(ContentHeight(), 830.0f);
  EXPECT_FLOAT_EQ(Y(11), -770.0f);
}

// The row shrinks from 60 to 20 and its milestones add 400, so the list grows by 400 - 40 = 360.
// Rows after it move by that much, row 3 from -210 to -570, while those up to it stay.
TEST_F(ListTest, OpeningSlimsTheRowPushesLaterRowsAndScrollsToIt) {
  Toggle(2).OnClick();
  EXPECT_FLOAT_EQ(Height(2), 20.0f);
  EXPECT_FLOAT_EQ(list->PreviousDifference(), 360.0f);
  EXPECT_FLOAT_EQ(list->pinInfo.difference, 360.0f);
  EXPECT_FLOAT_EQ(Y(1), -70.0f);
  EXPECT_FLOAT_EQ(Y(2), -140.0f);
  EXPECT_FLOAT_EQ(Y(3), -570.0f);
  EXPECT_FLOAT_EQ(Y(11), -770.0f - 360.0f);
  EXPECT_FLOAT_EQ(ContentHeight(), 1190.0f);
  EXPECT_TRUE(Row(2).Find("milestones")->ActiveSelf());
  EXPECT_TRUE(ArrowTurned(2));
  EXPECT_TRUE(list->InTransition());
  EXPECT_EQ(ToggleClick::lastClicked.Get(), &Toggle(2));

  // Each frame covers the share of the time gone of what is left; the last lands on 140.
  EXPECT_FLOAT_EQ(list->ContentY(), 0.0f);  // the tap's step: no time gone yet
  // After 0.125 of 0.5 s a quarter of the 140 is covered, 35. Then half of the remaining 105 gives
  // 87.5, three quarters of the remaining 52.5 give 126.875, and the full share of the rest gives
  // 140.
  for (float expected : {35.0f, 87.5f, 126.875f, 140.0f}) {
    world.Step(0.125f);
    EXPECT_FLOAT_EQ(list->ContentY(), expected);
  }
  EXPECT_FALSE(HeaderShown());  // pinned one frame after arriving
  world.Step(0.125f);
  EXPECT_FLOAT_EQ(list->ContentY(), 140.0f);
  EXPECT_FALSE(list->InTransition());
  EXPECT_TRUE(HeaderShown());
  EXPECT_TRUE(list->pinInfo.isPinned);
  EXPECT_EQ(list->pinInfo.pinIndex, 2);
  EXPECT_EQ(list->pinClick->clickScript.Get(), &Toggle(2));
}

// The tap itself makes the first step, with the length of the last frame: 0.125 / 0.5 of 140 is
// 35.
TEST_F(ListTest, TheFirstStepMovesInTheFrameOfTheTap) {
  world.Step(0.125f);  // the last frame lasted 0.125 s
  Toggle(2).OnClick();
  EXPECT_FLOAT_EQ(list->ContentY(), 35.0f);
}

// A second tap on the same month would close it and one on another would switch to it; until the
// transition is over neither changes anything.
TEST_F(ListTest, TapsDuringTheTransitionAreIgnored) {
  Toggle(2).OnClick();
  Toggle(2).OnClick();
  Toggle(5).OnClick();
  EXPECT_TRUE(Toggle(2).isOn);
  EXPECT_FALSE(Toggle(5).isOn);
  EXPECT_TRUE(ArrowTurned(2));
  EXPECT_FALSE(ArrowTurned(5));
  EXPECT_FLOAT_EQ(Height(5), 60.0f);
}

// The cases depend on their order. Once hidden by scrolling above the row's top at 140, the header
// stays hidden at exactly 140 and returns only beyond it, at 141.
TEST_F(ListTest, PinnedHeaderHidesWhileTheRowIsInViewAndClosesWhenScrolledAway) {
  Toggle(2).OnClick();
  Settle();
  struct Case {
    float y;
    bool shown;
  } cases[] = {{140.0f, true}, {100.0f, false}, {139.0f, false}, {140.0f, false},
               {141.0f, true}, {300.0f, true},  {559.0f, true}};
  for (const Case& c : cases) {
    ScrollTo(c.y);
    EXPECT_EQ(HeaderShown(), c.shown) << c.y;
    EXPECT_TRUE(Toggle(2).isOn) << c.y;
  }
  // The open month ends at 140 + 20 + 400 = 560. Reaching that closes it, and the view goes to the
  // next row's top, which is 210 in the closed list.
  ScrollTo(560.0f);
  EXPECT_FALSE(Toggle(2).isOn);
  EXPECT_FALSE(HeaderShown());
  EXPECT_FALSE(list->pinInfo.isPinned);
  EXPECT_FALSE(ArrowTurned(2));
  EXPECT_FLOAT_EQ(Y(3), -210.0f);
  EXPECT_FLOAT_EQ(ContentHeight(), 830.0f);
  EXPECT_FLOAT_EQ(Height(2), 60.0f);
  EXPECT_FLOAT_EQ(list->ContentY(), 210.0f);
  EXPECT_FALSE(Row(2).Find("milestones")->ActiveSelf());
  EXPECT_FALSE(ToggleClick::lastClicked);
}

// Closing must not turn the header's state around: one that is already hidden has to stay so.
TEST_F(ListTest, AHiddenHeaderStaysHiddenWhenAFarScrollClosesTheMonth) {
  Toggle(2).OnClick();
  Settle();
  ScrollTo(100.0f);
  ASSERT_FALSE(HeaderShown());
  ScrollTo(900.0f);
  EXPECT_FALSE(Toggle(2).isOn);
  EXPECT_FALSE(HeaderShown());
}

// Month 9 starts at 630, but the view is held at row 12 - 5 = 7, that is 7 * 70 = 490. Either
// value of the argument ends there.
TEST_F(ListTest, ClosingNearTheEndPutsTheViewAtTheFifthRowFromTheEnd) {
  for (bool jump : {false, true}) {
    Toggle(9).OnClick();
    Settle();
    Toggle(9).OnClick(jump);
    EXPECT_FLOAT_EQ(list->ContentY(), 490.0f) << jump;
    EXPECT_FALSE(HeaderShown());
  }
}

// The view stands at 300, inside the open month, and goes back to its top at 140. Each pass ends
// with the month closed, so the second starts like the first.
TEST_F(ListTest, TappingTheRowOrTheHeaderClosesAtTheMonthsTop) {
  for (bool viaHeader : {false, true}) {
    Toggle(2).OnClick();
    Settle();
    ScrollTo(300.0f);
    if (viaHeader)
      list->pinClick->OnClick();
    else
      Toggle(2).OnClick();
    EXPECT_FALSE(Toggle(2).isOn) << viaHeader;
    EXPECT_FLOAT_EQ(list->ContentY(), 140.0f) << viaHeader;
    EXPECT_FLOAT_EQ(ContentHeight(), 830.0f) << viaHeader;
  }
}

// Month 2 has to give back its 360 before month 5 is measured, or row 5 would not be at its closed
// place of -350. Only the rows after it are then pushed down.
TEST_F(ListTest, OpeningAnotherMonthClosesTheOpenOneFirst) {
  Toggle(2).OnClick();
  Settle();
  Toggle(5).OnClick();
  EXPECT_FALSE(Toggle(2).isOn);
  EXPECT_TRUE(Toggle(5).isOn);
  EXPECT_FALSE(ArrowTurned(2));  // turned twice
  EXPECT_TRUE(ArrowTurned(5));
  EXPECT_FLOAT_EQ(Height(2), 60.0f);
  EXPECT_FLOAT_EQ(Y(5), -350.0f);
  EXPECT_FLOAT_EQ(Y(6), -420.0f - 360.0f);
  EXPECT_FLOAT_EQ(ContentHeight(), 1190.0f);
  EXPECT_GT(list->ContentY(), 140.0f);  // from row 2's top, first step already taken
  Settle();
  EXPECT_FLOAT_EQ(list->ContentY(), 350.0f);
  EXPECT_EQ(list->pinInfo.pinIndex, 5);
  EXPECT_EQ(ToggleClick::lastClicked.Get(), &Toggle(5));
}

// With no time to scroll in, the month is pinned within the tap and the view is left where it was,
// at 0.
TEST_F(ListTest, WithoutTransitionTimeTheMonthIsPinnedAtOnce) {
  list->transitionTime = 0.0f;
  Toggle(2).OnClick();
  EXPECT_TRUE(HeaderShown());
  EXPECT_FALSE(list->InTransition());
  EXPECT_FLOAT_EQ(list->ContentY(), 0.0f);
}

// Five rows from the end would be row 3 - 5 = -2, so the first row is used, though month 1 itself
// starts at 70.
TEST_F(ShortListTest, ClosingAShortListPutsTheViewAtTheFirstRow) {
  Toggle(1).OnClick();
  Settle();
  Toggle(1).OnClick(true);
  EXPECT_FLOAT_EQ(list->ContentY(), 0.0f);
  EXPECT_FLOAT_EQ(ContentHeight(), 3 * 70.0f - 10.0f);
}

// Unlike the month list, the height includes a gap after the last row: 2 * (100 + 20) = 240.
// Before a count is set it is 600, the height of five such rows.
TEST(ContentResizer, HoldsItsRows) {
  World world(Services::ForTests());
  Node& node = world.Root().AddChild("rows");
  ContentResizer& r = node.Add<ContentResizer>();
  r.elementSize = 100.0f;
  r.offsetY = 20.0f;
  world.Step(0.0f);
  EXPECT_FLOAT_EQ(node.GetRect().size.y, 600.0f);
  r.SetElementsCount(2);
  EXPECT_FLOAT_EQ(node.GetRect().size.y, 240.0f);
}
