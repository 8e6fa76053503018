// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/widgets/InputRouter.h"
#include "ui/OutsideTouch.h"

namespace {
// Plays a press and a release at chosen points against a centred popup and checks whether it is
// still active. Each case gets its own world with an InputRouter, and this helper builds the
// events pushed into it. The table shows that the place of the release alone decides: a press
// inside that ends outside hides the popup, the reverse does not.
InputEvent Pointer(InputEvent::Type type, Vec2 at) {
  InputEvent e;
  e.type = type;
  e.position = at;
  return e;
}
}  // namespace

TEST(OutsideTouch, HidesOnAReleaseOutsideItsRectangle) {
  const Vec2 inside{360, 640}, outside{50, 50};
  struct Case {
    const char* what;
    Vec2 down, up;
    bool visible;
  } cases[] = {
      {"tap inside", inside, inside, true},
      {"tap outside", outside, outside, false},
      {"begun inside, ended outside", inside, outside, false},
      {"begun outside, ended inside", outside, inside, true},
  };
  for (const auto& c : cases) {
    World world(Services::ForTests());
    world.SetInputHandler(std::make_unique<InputRouter>(world));
    Node& popup = world.Root().AddChild("popup");
    popup.SetRect(Rect::At({0.5f, 0.5f}, {400, 300}));
    popup.Add<OutsideTouch>();
    // The popup is started and laid out before the first event arrives.
    world.Step(0.0f);

    world.PushInput(Pointer(InputEvent::Type::PointerDown, c.down));
    world.Step(1.0f / 60);
    EXPECT_TRUE(popup.ActiveSelf()) << c.what << ": a press alone changes nothing";
    world.PushInput(Pointer(InputEvent::Type::PointerUp, c.up));
    world.Step(1.0f / 60);
    // The result is read two frames after the release is pushed, so the test does not fix which of
    // them hides the popup.
    world.Step(1.0f / 60);
    EXPECT_EQ(popup.ActiveSelf(), c.visible) << c.what;
  }
}
