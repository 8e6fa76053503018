// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/FocusRing.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SegmentedControl.h"
#include "engine/widgets/WidgetWorld.h"

namespace {

// Two sides, "left" around (260, 640) and "right" around (460, 640), and a plain button below.
struct SegmentedWorld : WidgetWorld {
  // Builds a control with two sides and a separate button, then checks how taps, keys and calls
  // change the selected side and where the focus goes. A tap or key travels through the router to
  // the control, which reports a real change to its listeners; those calls gather in chosen, while
  // SetSelected changes the side silently. The button is there as a second focus stop, so that Tab
  // has somewhere to go. The listener keeps this object's address, so the world must not be moved.
  SegmentedWorld() {
    Node& track = world.Root().AddChild("track");
    track.SetRect(Rect::At({0.5f, 0.5f}, {400, 88}));
    track.Add<Image>();
    control = &track.Add<SegmentedControl>();
    for (const char* name : {"left", "right"}) {
      Node& side = track.AddChild(name);
      side.SetRect(Rect::At({name[0] == 'l' ? 0.25f : 0.75f, 0.5f}, {200, 88}));
      side.Add<Image>();
      // The order of adding gives the index: left is 0 and right is 1.
      control->AddSide(side.Add<Button>());
    }
    control->AddOnChange([this](int side) { chosen.push_back(side); });
    Node& other = world.Root().AddChild("other");
    other.SetRect(Rect::At({0.5f, 0.2f}, {200, 88}));
    other.Add<Image>();
    button = &other.Add<Button>();
    Frames();
  }
  SegmentedControl* control;
  Button* button;
  std::vector<int> chosen;
};

TEST(SegmentedControlTest, ATapSelectsTheTappedSideAndTheSelectedSideStaysAsItIs) {
  SegmentedWorld w;
  w.Tap({260, 640});
  w.Tap({260, 640});
  EXPECT_EQ(w.control->Selected(), 0);
  EXPECT_TRUE(w.chosen.empty()) << "the selected side tapped twice changes nothing";
  w.Tap({460, 640});
  w.Tap({460, 640});
  EXPECT_EQ(w.control->Selected(), 1);
  EXPECT_EQ(w.chosen, std::vector<int>{1});
  w.Tap({260, 640});
  EXPECT_EQ(w.chosen, (std::vector<int>{1, 0}));
}

TEST(SegmentedControlTest, IsOneFocusStopMovedByLeftRightAndSpace) {
  SegmentedWorld w;
  w.Key(Key::Tab);
  EXPECT_EQ(w.router->Focused(), w.control);
  w.Key(Key::Tab);
  EXPECT_EQ(w.router->Focused(), w.button) << "the sides are no stops of their own";
  w.Key(Key::Tab);
  ASSERT_EQ(w.router->Focused(), w.control);
  // Left and Right go towards their own side and stop there, while Space switches to the other
  // side and Enter changes nothing. Of the six keys only the first Right and the two Spaces make a
  // change, hence the three reports 1, 0, 1.
  struct Step {
    Key key;
    int selected;
  } steps[] = {{Key::Left, 0}, {Key::Right, 1}, {Key::Right, 1}, {Key::Space, 0}, {Key::Space, 1}, {Key::Enter, 1}};
  for (const Step& s : steps) {
    w.Key(s.key);
    EXPECT_EQ(w.control->Selected(), s.selected);
  }
  EXPECT_EQ(w.chosen, (std::vector<int>{1, 0, 1}));
}

TEST(SegmentedControlTest, SetSelectedShowsASideWithoutTellingTheListeners) {
  SegmentedWorld w;
  w.control->SetSelected(1);
  // There is no side 5, so the selection stays where it was.
  w.control->SetSelected(5);
  EXPECT_EQ(w.control->Selected(), 1);
  EXPECT_TRUE(w.chosen.empty());
}

TEST(FocusRingTest, ShowsAfterAKeyAndHidesAfterAPointerPress) {
  SegmentedWorld w;
  w.Key(Key::Tab);
  EXPECT_TRUE(FocusRing::Shown(*w.control));
  EXPECT_FALSE(FocusRing::Shown(*w.button));
  w.Frames();
  w.Pointer(InputEvent::Type::PointerDown, {700, 1200});  // on nothing
  w.Frames();
  EXPECT_FALSE(w.router->FocusRingVisible());
  w.Pointer(InputEvent::Type::PointerUp, {700, 1200});
  // Tab lands on the control again and not on the button, which is the stop after it, so the press
  // on nothing has also let go of the focus.
  w.Key(Key::Tab);
  EXPECT_TRUE(FocusRing::Shown(*w.control)) << "the next key shows it again";
}

}  // namespace
