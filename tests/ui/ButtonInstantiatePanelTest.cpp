// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "ui/ButtonInstantiatePanel.h"

namespace {
// A canvas holding `children` nodes, and a button that adds a "confirm" panel to it.
struct PanelWorld {
  explicit PanelWorld(size_t children) : world(Services::ForTests()) {
    canvas = &world.Root().AddChild("canvas");
    for (size_t i = 0; i < children; ++i) canvas->AddChild("child" + std::to_string(i));
    button = &world.Root().AddChild("button").Add<ButtonInstantiatePanel>();
    // The button only gets a Weak reference; the canvas itself belongs to the world's tree.
    button->canvas = Weak<Node>(canvas);
    // The callback receives the parent and builds the panel below it. The nested "yes" must not
    // count as a further child of the canvas.
    button->panel = [](Node& parent) { parent.AddChild("confirm").AddChild("yes"); };
    // The button has to start before the tests look at it: starting is what publishes its canvas
    // as staticCanvas.
    world.Step(0.0f);
  }
  World world;
  Node* canvas = nullptr;
  ButtonInstantiatePanel* button = nullptr;
};
}  // namespace

// The expected index is the old child count less three, but not below zero: with 5 children the
// panel lands at 2, after child0 and child1 and before child2 to child4.
TEST(ButtonInstantiatePanel, PlacesTheNewPanelBelowTheLastThreeChildren) {
  struct Case {
    size_t children;
    int index;
  } cases[] = {{5, 2}, {3, 0}, {2, 0}, {1, 0}, {0, 0}};  // fewer than three: the panel goes first
  for (const auto& c : cases) {
    PanelWorld w(c.children);
    w.button->OnClick();
    ASSERT_EQ(w.canvas->ChildCount(), c.children + 1);
    Node* panel = w.canvas->Find("confirm");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SiblingIndex(), c.index) << c.children;
    EXPECT_EQ(panel->Parent(), w.canvas);
  }
}

TEST(ButtonInstantiatePanel, EachTapAddsAPanelAndTheLastStartedCanvasIsShared) {
  PanelWorld w(5);
  EXPECT_EQ(ButtonInstantiatePanel::staticCanvas.Get(), w.canvas);
  w.button->OnClick();
  w.button->OnClick();
  EXPECT_EQ(w.canvas->ChildCount(), 7u);
  // By the same rule the second panel goes to index 3, as 6 children are there by then, so child4
  // moves on to index 6.
  EXPECT_EQ(w.canvas->Child(6).Name(), "child4");  // the last three stay above the panels

  // The first world is still alive here, so this shows a later start taking the shared reference
  // over, not filling an empty one.
  PanelWorld later(0);
  EXPECT_EQ(ButtonInstantiatePanel::staticCanvas.Get(), later.canvas);
}
