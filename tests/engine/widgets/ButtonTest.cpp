// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetWorld.h"

namespace {

// Drives a button with made-up pointer events and counted frames, then checks its tint, state,
// clicks and what the router calls hovered. An event takes effect only when frames run after it,
// so tests alternate between Pointer and Frames. ButtonWorld holds the usual button and image; the
// last test builds its own to try a subclass.
struct ButtonWorld : WidgetWorld {
  ButtonWorld() {
    Node& n = world.Root().AddChild("ok");
    // The button therefore spans 260 to 460 across and 596 to 684 down, which decides which test
    // points hit it.
    n.SetRect(Rect::At({0.5f, 0.5f}, {200, 88}));  // centred on (360, 640)
    image = &n.Add<Image>();
    button = &n.Add<Button>();
    ColorBlock colors;
    colors.normal = Color{1, 1, 1, 1};
    colors.highlighted = Color{0.9f, 0.9f, 0.9f, 1};
    colors.pressed = Color{0.4f, 0.4f, 0.4f, 1};
    colors.disabled = Color{0.5f, 0.5f, 0.5f, 0.5f};
    colors.fadeDuration = 0.1f;  // six frames
    button->SetColors(colors);
    button->SetTargetGraphic(*image);
    // The handler captures this, so a ButtonWorld must stay where it was built.
    button->AddOnClick([this] { ++clicks; });
    Frames();
  }
  Image* image;
  Button* button;
  int clicks = 0;
};

TEST(ButtonTest, TintFadesLinearlyToEachStateColour) {
  ButtonWorld w;
  EXPECT_EQ(w.image->CrossFade(), (Color{1, 1, 1, 1}));
  w.Pointer(InputEvent::Type::PointerDown, {360, 640});
  w.Frames();  // the press arrives; the fade starts from white
  struct Row {
    int frame;  // frames after the press arrived
    float grey;
  };
  // White to the pressed 0.4 over 0.1 s, then it stays.
  int at = 0;
  // The fade covers 0.6 in six frames, 0.1 a frame: 0.9 after one, 0.7 after three, 0.4 after six.
  // Only the frames still missing since the last row are run.
  for (Row r : {Row{0, 1.0f}, Row{1, 0.9f}, Row{3, 0.7f}, Row{6, 0.4f}, Row{9, 0.4f}}) {
    w.Frames(r.frame - at);
    at = r.frame;
    EXPECT_NEAR(w.image->CrossFade().r, r.grey, 1e-3f) << "frame " << r.frame;
    EXPECT_NEAR(w.image->CrossFade().a, 1.0f, 1e-3f);
  }
  // The release leaves the pointer over the button: highlighted, from where the fade stood.
  w.Pointer(InputEvent::Type::PointerUp, {360, 640});
  w.Frames(4);
  // The first of the four frames delivers the release, so three of the six fade steps are done:
  // 0.4 + 0.5 * 3 / 6 = 0.65.
  EXPECT_NEAR(w.image->CrossFade().r, 0.4f + (0.9f - 0.4f) * 3 / 6, 1e-3f);
  w.Frames(4);
  EXPECT_NEAR(w.image->CrossFade().r, 0.9f, 1e-3f);
  EXPECT_EQ(w.clicks, 1);

  w.button->SetInteractable(false);
  w.Frames(8);
  EXPECT_EQ(w.image->CrossFade(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(ButtonTest, AFingerLeavesNothingHighlighted) {
  ButtonWorld w;
  w.Pointer(InputEvent::Type::PointerDown, {360, 640});
  w.Frames();
  InputEvent up;
  up.type = InputEvent::Type::PointerUp;
  up.position = {360, 640};
  // Marks the release as a finger's. A mouse release here would leave the button highlighted,
  // since the pointer would still be over it.
  up.touch = true;
  w.world.PushInput(up);
  // Ten frames outlast the six-frame fade, so the colour has settled.
  w.Frames(10);
  EXPECT_EQ(w.clicks, 1);
  EXPECT_EQ(w.button->CurrentState(), Button::State::Normal);
  EXPECT_EQ(w.image->CrossFade(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(w.router->Hovered(), nullptr) << "no hand pointer is left behind";
}

// The window shows a hand over what the router names as hovered.
TEST(ButtonTest, TheMouseHoversAButtonOnlyWhileOverIt) {
  ButtonWorld w;
  w.Pointer(InputEvent::Type::PointerMove, {360, 640});
  w.Frames();
  EXPECT_EQ(w.router->Hovered(), w.button);
  w.Pointer(InputEvent::Type::PointerMove, {360, 900});
  w.Frames();
  EXPECT_EQ(w.router->Hovered(), nullptr);
}

TEST(ButtonTest, MultiplierScalesStateColoursUpToWhite) {
  ButtonWorld w;
  ColorBlock c = w.button->Colors();
  c.colorMultiplier = 2.0f;
  w.button->SetColors(c);
  // 0.4 doubled is 0.8, while the alpha of 1 stops at 1 instead of reaching 2.
  EXPECT_EQ(w.button->StateColor(Button::State::Pressed), (Color{0.8f, 0.8f, 0.8f, 1.0f}));
  EXPECT_EQ(w.button->StateColor(Button::State::Normal), (Color{1, 1, 1, 1}));
}

TEST(ButtonTest, OnlyAPressAndReleaseOnTheSameButtonWithoutADragIsATap) {
  struct Case {
    const char* what;
    Vec2 release;
    // Number of equal moves from the press point to the release; 0 sends none, and -1 stands for a
    // detour of 11 units that returns.
    int steps;
    int clicks;
  };
  // The wobble ends 8 across and 6 down, 10 units away, and still clicks. The 11-unit drag does
  // not, although it is released where it began.
  for (Case c : {Case{"still", {360, 640}, 0, 1}, Case{"a small wobble", {368, 646}, 4, 1},
                 Case{"dragged 11 units and back", {360, 640}, -1, 0}, Case{"released beside it", {600, 640}, 1, 0}}) {
    ButtonWorld w;
    w.Pointer(InputEvent::Type::PointerDown, {360, 640});
    w.Frames();
    if (c.steps < 0) {
      w.Pointer(InputEvent::Type::PointerMove, {371, 640});
      w.Frames();
    }
    for (int i = 1; i <= c.steps; ++i) {
      w.Pointer(InputEvent::Type::PointerMove, Vec2{360, 640} + (c.release - Vec2{360, 640}) * (1.0f * i / c.steps));
      w.Frames();
    }
    w.Pointer(InputEvent::Type::PointerUp, c.release);
    w.Frames();
    EXPECT_EQ(w.clicks, c.clicks) << c.what;
  }
}

TEST(ButtonTest, TheTopmostTargetTakesTheTapAndDisabledButtonsNone) {
  ButtonWorld w;
  Node& cover = w.world.Root().AddChild("cover");  // a later sibling lies on top
  // Covers 310 to 410 across, so 360 hits both buttons and 440 only the one below.
  cover.SetRect(Rect::At({0.5f, 0.5f}, {100, 40}));
  cover.Add<Image>();
  Button& top = cover.Add<Button>();
  int topClicks = 0;
  top.AddOnClick([&] { ++topClicks; });
  w.Frames();
  w.Tap({360, 640});
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(w.clicks, 0);
  w.Tap({440, 640});  // outside the cover, still on the button
  EXPECT_EQ(w.clicks, 1);

  w.button->SetInteractable(false);
  w.Tap({440, 640});
  EXPECT_EQ(w.clicks, 1);
}

TEST(ButtonTest, AThrowingHandlerEndsOnlyItself) {
  ButtonWorld w;
  w.button->AddOnClick([] { throw std::runtime_error("boom"); });
  w.button->AddOnClick([&] { w.clicks += 10; });
  w.Tap({360, 640});
  // 1 from the handler added in ButtonWorld, before the throwing one, and 10 from the handler
  // added after it.
  EXPECT_EQ(w.clicks, 11);
}

}  // namespace

namespace {
// Shows the state its own way and overrides nothing of the pointer handling.
class StateLog : public Button {
 public:
  std::vector<Button::State> seen;

 protected:
  // Records the state without calling the base class, so the tint and click checks below show that
  // neither depends on this hook.
  void OnStateChanged(State state, bool) override { seen.push_back(state); }
};
}  // namespace

TEST(ButtonTest, ASubclassHearsEveryStateChangeWhileTheButtonTintsAndClicksOnItsOwn) {
  WidgetWorld w;
  Node& n = w.world.Root().AddChild("ok");
  n.SetRect(Rect::At({0.5f, 0.5f}, {200, 88}));
  Image& image = n.Add<Image>();
  StateLog& button = n.Add<StateLog>();
  ColorBlock colors;
  colors.pressed = Color{0.4f, 0.4f, 0.4f, 1};
  // Without a fade the pressed colour is there as soon as the press has been handled.
  colors.fadeDuration = 0.0f;
  button.SetColors(colors);
  button.SetTargetGraphic(image);
  int clicks = 0;
  button.AddOnClick([&] { ++clicks; });
  w.Frames();
  // Drops states reported during setup, so the list holds only what the pointer and
  // SetInteractable cause.
  button.seen.clear();

  w.Pointer(InputEvent::Type::PointerDown, {360, 640});
  w.Frames();
  EXPECT_EQ(image.CrossFade(), colors.pressed);  // the tint needs nothing of the subclass
  w.Pointer(InputEvent::Type::PointerUp, {360, 640});
  w.Frames();
  button.SetInteractable(false);
  EXPECT_EQ(clicks, 1);
  using S = Button::State;
  // The press alone brings the pointer over the button, so Highlighted comes before Pressed. No
  // frame runs after SetInteractable, so Disabled has to be reported during that call.
  EXPECT_EQ(button.seen, (std::vector<S>{S::Highlighted, S::Pressed, S::Highlighted, S::Disabled}));
}
