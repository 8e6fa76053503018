// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/MultiImageButton.h"

namespace {
// A button whose background holds an icon and a label; the caption beside it is not part of it.
struct ButtonWorld {
  ButtonWorld() : world(Services::ForTests()) {
    Node& node = world.Root().AddChild("add-child");
    background = &node.AddChild("background").Add<Image>();
    icon = &background->GetNode().AddChild("icon").Add<Image>();
    label = &background->GetNode().AddChild("label").Add<Text>();
    caption = &node.AddChild("caption").Add<Text>();
    button = &node.Add<MultiImageButton>();
    ColorBlock colors;
    colors.normal = Color::Hex(0xFFFFFF);
    colors.highlighted = Color::Hex(0xF0F0F0);
    colors.pressed = Color::Hex(0xC0C0C0);
    colors.selected = Color::Hex(0xE0E0FF);
    colors.disabled = Color::Hex(0x808080, 0.5f);
    // With no fade time a tint is complete at once, which lets the tests compare colours right
    // after an event without stepping the world.
    colors.fadeDuration = 0.0f;
    button->SetColors(colors);
    // The target decides what is tinted: the background and what lies below it. The caption is a
    // sibling of the background and stays out.
    button->SetTargetGraphic(*background);
    world.Step(0.0f);
  }
  // Reads the cross-fade tint, which is where the state colours arrive. The casts give the braced
  // list one element type, since Image* and Text* alone would not let it be deduced.
  void ExpectAllTinted(Color c, const char* what) {
    for (Graphic* g : {static_cast<Graphic*>(background), static_cast<Graphic*>(icon), static_cast<Graphic*>(label)})
      EXPECT_EQ(g->CrossFade(), c) << what;
  }
  World world;
  Image* background = nullptr;
  Image* icon = nullptr;
  Text* label = nullptr;
  Text* caption = nullptr;
  MultiImageButton* button = nullptr;
};
}  // namespace

TEST(MultiImageButton, TintsEveryGraphicBelowItsTargetByState) {
  ButtonWorld w;
  // Background, icon and label.
  EXPECT_EQ(w.button->Graphics().size(), 3u);
  w.ExpectAllTinted(Color::Hex(0xFFFFFF), "normal");
  w.button->OnPointerEnter();
  w.ExpectAllTinted(Color::Hex(0xF0F0F0), "highlighted");
  w.button->OnPointerDown({});
  w.ExpectAllTinted(Color::Hex(0xC0C0C0), "pressed");
  // The pointer is released and moved away before the selection, so that neither the pressed nor
  // the highlighted state hides the selected colour.
  w.button->OnPointerUp({}, false);
  w.button->OnPointerExit();
  w.button->OnSelect();
  w.ExpectAllTinted(Color::Hex(0xE0E0FF), "selected: its own colour, not black");
  w.button->SetInteractable(false);  // not through the pointer: followed all the same
  // SetInteractable is followed by a frame before the check, unlike the pointer events above,
  // which are checked at once.
  w.world.Step(1.0f / 60);
  w.ExpectAllTinted(Color::Hex(0x808080, 0.5f), "disabled");
  // A default Color is what a graphic reports when no tint was applied to it.
  EXPECT_EQ(w.caption->CrossFade(), Color());  // outside the target's object: untouched
}

TEST(MultiImageButton, ReportsAnUnsupportedTransitionAndTintsNothing) {
  ButtonWorld w;
  w.button->transition = MultiImageButton::Transition::SpriteSwap;
  // A direct call reports the unsupported mode to its caller by throwing, and must do so before
  // any graphic is touched.
  EXPECT_THROW(w.button->DoStateTransition(Button::State::Pressed, true), std::logic_error);
  w.ExpectAllTinted(Color::Hex(0xFFFFFF), "unchanged");
  w.button->SetInteractable(false);
  // Reached through a frame instead, the same problem does not escape from Step: it ends up as a
  // line in the log, and the tint stays normal although the button is now disabled.
  w.world.Step(1.0f / 60);
  EXPECT_TRUE(static_cast<RecordingLog&>(w.world.Log()).Contains("only the colour tint transition is supported"));
  w.ExpectAllTinted(Color::Hex(0xFFFFFF), "unchanged");
}
