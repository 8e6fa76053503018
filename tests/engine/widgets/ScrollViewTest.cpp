// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetWorld.h"

namespace {

// A 400-high viewport over 1000 units of content: offsets 0..600.
struct ScrollWorld : WidgetWorld {
  // Scrolls a tall content node inside a lower viewport by drag, wheel, fling, Tab and direct
  // calls, and checks where it comes to rest. The content hangs from the viewport's top edge, and
  // the scroll position is its upward offset, so a finger moving up raises the position. Pointer
  // and wheel events wait in the queue until a frame is stepped, and a glide advances frame by
  // frame after the release. SetPosition takes effect at once, for culling and hit tests too.
  ScrollWorld() {
    Node& viewport = world.Root().AddChild("viewport");
    viewport.SetRect(Rect::At({0.5f, 0.5f}, {600, 400}));  // y from 440 to 840
    viewport.Add<Image>();
    scroll = &viewport.Add<ScrollView>();
    Node& content = viewport.AddChild("content");
    Rect r = Rect::At({0.5f, 1.0f}, {600, 1000});
    content.SetRect(r);
    scroll->SetContent(content);
    Frames();
  }
  ScrollView* scroll;
};

TEST(ScrollViewTest, DragMovesTheContentAndClampsAtBothEnds) {
  ScrollWorld w;
  EXPECT_FLOAT_EQ(w.scroll->MaxPosition(), 600.0f);
  // With inertia the content could glide on after the release, and the exact positions below would
  // not hold.
  w.scroll->SetInertia(false);
  w.Drag({360, 500}, {360, 700}, 10);  // finger up: later content comes into view
  EXPECT_FLOAT_EQ(w.scroll->Position(), 200.0f);
  EXPECT_FLOAT_EQ(w.scroll->Content()->GetRect().offset.y, 200.0f);
  // A drag has to start inside the 400-high viewport, so the way to the limit takes two: 200 + 380
  // + 380 = 960, clamped to 600. On the way back, 600 - 760 stops at 0.
  w.Drag({360, 450}, {360, 830}, 10);
  w.Drag({360, 450}, {360, 830}, 10);
  EXPECT_FLOAT_EQ(w.scroll->Position(), 600.0f);
  w.Drag({360, 830}, {360, 450}, 4);
  w.Drag({360, 830}, {360, 450}, 4);
  EXPECT_FLOAT_EQ(w.scroll->Position(), 0.0f);
  w.scroll->SetPosition(-50.0f);
  EXPECT_FLOAT_EQ(w.scroll->Position(), 0.0f);
}

TEST(ScrollViewTest, WheelStepsAndClamps) {
  ScrollWorld w;
  InputEvent wheel;
  wheel.type = InputEvent::Type::Wheel;
  wheel.position = {360, 640};
  wheel.wheelDelta = 2.0f;
  w.world.PushInput(wheel);
  w.Frames();
  // A delta of 2 moves 160, which is 80 for each unit. The delta of -10 asks for 160 - 800 and
  // stops at 0.
  EXPECT_FLOAT_EQ(w.scroll->Position(), 160.0f);
  wheel.wheelDelta = -10.0f;
  w.world.PushInput(wheel);
  w.Frames();
  EXPECT_FLOAT_EQ(w.scroll->Position(), 0.0f);
}

TEST(ScrollViewTest, InertiaGlidesAfterAFlingThenStops) {
  ScrollWorld w;
  w.Drag({360, 460}, {360, 560}, 5);  // 100 units in 5 frames: 1200 units a second
  const float released = w.scroll->Position();
  EXPECT_GT(w.scroll->Velocity(), 500.0f);
  w.Frames(10);
  const float gliding = w.scroll->Position();
  EXPECT_GT(gliding, released);
  // Ten seconds of frames are ample for the velocity to become exactly zero, not just small; the
  // checks for rest and for no pending work build on that.
  w.Frames(600);
  EXPECT_EQ(w.scroll->Velocity(), 0.0f);
  const float rest = w.scroll->Position();
  w.Frames(30);
  EXPECT_EQ(w.scroll->Position(), rest);
  EXPECT_LE(rest, w.scroll->MaxPosition());
  EXPECT_FALSE(w.world.HasPendingWork());  // an idle host may sleep
}

TEST(ScrollViewTest, AGlideLandsOnWholePixelsAndEndsBelowHalfAPixelAFrame) {
  ScrollWorld w;
  w.world.SetPixelDensity(1.5f);
  w.Drag({360, 460}, {360, 500}, 4);  // 600 units a second
  float last = w.scroll->Position();
  int moving = 0;
  // The limit of 600 frames makes a glide that never ends fail the check below instead of hanging
  // the test.
  for (int frame = 0; frame < 600 && w.scroll->Velocity() != 0.0f; ++frame) {
    w.Frames();
    const float pixels = w.scroll->Position() * 1.5f;
    EXPECT_NEAR(pixels, std::round(pixels), 1e-3f) << frame;
    // Once the glide is slower than a pixel a frame, rounding can leave the position unchanged in
    // some frames, so this count may stay below the roughly 102 frames in 1.7 s.
    if (w.scroll->Position() != last) ++moving;
    last = w.scroll->Position();
  }
  EXPECT_EQ(w.scroll->Velocity(), 0.0f);
  // 600 units a second at 0.135 left after each second: half a pixel a frame (20 units a
  // second) comes after about 1.7 s.
  EXPECT_GT(moving, 60);
  EXPECT_LT(moving, 110);
}

TEST(ScrollViewTest, RowsFarFromTheViewportAreCulledUntilScrolledNear) {
  ScrollWorld w;
  w.scroll->SetCullsContent(true);
  std::vector<Node*> rows;
  for (int i = 0; i < 10; ++i) {
    Node& row = w.scroll->Content()->AddChild("row");
    Rect r = Rect::At({0.5f, 1.0f}, {600, 100}, {0, -50.0f - 100.0f * i});
    row.SetRect(r);
    row.Add<Image>();
    rows.push_back(&row);
  }
  w.scroll->Content()->SetSize({600, 1000});
  w.Frames();
  // The viewport shows rows 0-3; a viewport's height below reaches row 7.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(rows[i]->IsCulled()) << i;
  EXPECT_TRUE(rows[9]->IsCulled());
  EXPECT_TRUE(rows[9]->ActiveInHierarchy());  // still there for lookups
  // The viewport now covers 600 to 1000 of the content, and one more height above reaches up to
  // 200, so row 0 is out of reach. Culling follows without a frame in between. Rows 8 and 1, next
  // to the edge of that reach, are left unchecked.
  w.scroll->SetPosition(600.0f);
  EXPECT_TRUE(rows[0]->IsCulled());
  for (int i = 2; i < 10; ++i) EXPECT_FALSE(rows[i]->IsCulled()) << i;
  w.scroll->SetCullsContent(false);
  for (Node* row : rows) EXPECT_FALSE(row->IsCulled());
}

TEST(ScrollViewTest, AFlingIntoTheLimitStopsThere) {
  ScrollWorld w;
  w.scroll->SetPosition(560.0f);
  // The drag alone asks for 560 + 60 = 620, so the limit is met at speed, and the leftover
  // velocity has to be dropped there.
  w.Drag({360, 460}, {360, 520}, 2);
  w.Frames(5);
  EXPECT_FLOAT_EQ(w.scroll->Position(), 600.0f);
  EXPECT_EQ(w.scroll->Velocity(), 0.0f);
}

TEST(ScrollViewTest, AFingerThatRestsBeforeLiftingDoesNotFling) {
  ScrollWorld w;
  w.Pointer(InputEvent::Type::PointerDown, {360, 460});
  // Pointer only queues an event. The frame between press and move keeps them apart in time, and
  // the still frames before the release let the speed of the move be forgotten.
  w.Frames();
  w.Pointer(InputEvent::Type::PointerMove, {360, 560});
  w.Frames(30);  // half a second still
  w.Pointer(InputEvent::Type::PointerUp, {360, 560});
  w.Frames(5);
  EXPECT_FLOAT_EQ(w.scroll->Position(), 100.0f);
}

TEST(ScrollViewTest, ContentOutsideTheViewportIsNotHit) {
  ScrollWorld w;
  Node& item = w.scroll->Content()->AddChild("item");
  item.SetRect(Rect::At({0.5f, 0.0f}, {600, 100}));  // the content's bottom, out of view
  Image& image = item.Add<Image>();
  w.Frames();
  EXPECT_NE(w.router->HitTest({360, 300}), &image);
  w.scroll->SetPosition(600.0f);
  // At position 600 the content's bottom edge is level with the viewport's at y 440, so the item
  // covers 440 to 540 and the point is on it.
  EXPECT_EQ(w.router->HitTest({360, 480}), &image);
}

}  // namespace

namespace {

TEST(ScrollViewTest, TabBringsTheFocusedControlIntoView) {
  ScrollWorld w;
  // Ten 100-high buttons down the content.
  for (int i = 0; i < 10; ++i) {
    Node& b = w.scroll->Content()->AddChild("button");
    Rect r = Rect::At({0.5f, 1.0f}, {600, 100}, {0, -100.0f * i});  // the pivot at the top
    b.SetRect(r);
    b.Add<Image>();
    b.Add<Button>();
  }
  w.Frames();
  const WorldRect view = w.scroll->GetNode().GetWorldRect();
  for (int i = 0; i < 10; ++i) {
    w.Key(Key::Tab);
    // The step inside Key is enough for the scroll to follow. The first four buttons fit in the
    // 400-high view; the fifth ends at 500 and needs the position to be at least 100.
    const WorldRect focused = w.router->Focused()->GetNode().GetWorldRect();
    EXPECT_GE(focused.Bottom(), view.Bottom()) << i;
    EXPECT_LE(focused.Top(), view.Top()) << i;
  }
  // The tenth button ends at 1000, and 1000 - 400 = 600 is also the furthest the content can go.
  EXPECT_FLOAT_EQ(w.scroll->Position(), 600.0f) << "the last one at the bottom";
  w.Key(Key::Tab);  // round to the first
  EXPECT_FLOAT_EQ(w.scroll->Position(), 0.0f);
}

}  // namespace
