// SPDX-License-Identifier: Apache-2.0
// Moving the kept pixels of a scrolled viewport gives the same picture as drawing everything:
// every frame of drags and glides through the children list and the growth page is compared
// with a full redraw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "AppWorld.h"
#include "engine/core/Renderer.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/PixelDifference.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Theme.h"

namespace {

// Draws each frame twice, as tracked and whole, and keeps the largest difference seen.
class ComparingRenderer : public Renderer {
 public:
  explicit ComparingRenderer(World& world) : damaged(world.Files(), world.Log()), full(world.Files(), world.Log()) {
    for (CairoRenderer* r : {&damaged, &full}) {
      r->SetBackground(Theme::background);
      r->SetPixelDensity(1.5f);
    }
    full.SetDamageTracking(false);
  }
  void Render(World& world) override {
    damaged.Render(world);
    full.Render(world);
    const int d = Difference();
    if (d > worst) {
      worst = d;
      worstFrame = world.StepIndex();
    }
    const uint64_t all = static_cast<uint64_t>(full.PixelWidth()) * full.PixelHeight();
    if (damaged.LastDrawnPixels() > 0 && damaged.LastDrawnPixels() < all / 2) ++smallFrames;
  }
  void Reset() { worst = 0; }

  CairoRenderer damaged, full;
  int worst = 0;
  uint64_t worstFrame = 0;
  int smallFrames = 0;  // frames that drew less than half the image

 private:
  int Difference() const {
    const int most = PixelDifference(damaged, full);
    return most < 0 ? 255 : most;
  }
};

// A finger drag over `seconds`, one move a frame, then the glide after it.
void Drag(screentest::AppWorld& app, Vec2 from, Vec2 to, float seconds) {
  auto push = [&](InputEvent::Type type, Vec2 p) {
    InputEvent e;
    e.type = type;
    e.position = p;
    app.world->PushInput(e);
  };
  push(InputEvent::Type::PointerMove, from);
  push(InputEvent::Type::PointerDown, from);
  app.Frames();
  const int steps = std::max(1, static_cast<int>(seconds * 60.0f));
  for (int i = 1; i <= steps; ++i) {
    push(InputEvent::Type::PointerMove, from + (to - from) * (static_cast<float>(i) / steps));
    if (i == steps) push(InputEvent::Type::PointerUp, to);
    app.Frames();
  }
  app.Frames(90);
}

TEST(ScrolledRedraw, EveryFrameOfAScrollMatchesAFullRedraw) {
  screentest::AppWorld app;
  ComparingRenderer renderer(*app.world);
  app.world->SetRenderer(&renderer);
  DatabaseManager* data = DatabaseManager::instance.Get();
  ASSERT_NE(data, nullptr);
  int id = -1;
  data->AddChild("Ana", "03/15/2025", "F", "50", "3.4", "", id);
  for (int month = 4; month <= 12; ++month)
    data->AddFirstHeightWeight((month < 10 ? "0" : "") + std::to_string(month) + "/15/2025", std::to_string(50 + month),
                               std::to_string(3 + month / 3), id);
  std::vector<std::string> names;
  for (int i = 0; i < 30; ++i) names.push_back("Child " + std::to_string(i));
  app.AddChildren(names);
  app.Frames(30);

  struct Case {
    const char* what;
    Vec2 from, to;
    float seconds;
  };
  const Case drags[] = {
      {"a slow drag up", {360, 300}, {360, 900}, 1.0f},
      {"a fling up", {360, 200}, {360, 1000}, 0.2f},
      {"a fling back down", {360, 1000}, {360, 200}, 0.2f},
      {"a drag past the end", {360, 100}, {360, 1100}, 0.5f},
  };
  const std::string list = "the children list", growth = "the growth page", point = "the growth page, a point shown";
  for (const std::string& screen : {list, growth, point}) {
    renderer.smallFrames = 0;
    app.world->FindElement<ScrollView>()->SetPosition(0.0f);
    app.Frames(2);
    if (screen == growth) {
      app.Tap("child-row-0");
      app.Frames(20);
      app.Tap("open-growth");
      app.Frames(30);
    } else if (screen == point) {
      // The chart's kept image moves with the page while the point's label lies over it.
      app.Tap("chart-point-8");
      app.Frames(10);
      ASSERT_GT(app.Shown("chart-point-label"), 0);
    }
    for (const Case& c : drags) {
      renderer.Reset();
      Drag(app, c.from, c.to, c.seconds);
      EXPECT_LE(renderer.worst, 1) << screen << ", " << c.what << ": frame " << renderer.worstFrame << " differs by "
                                   << renderer.worst << "/255";
    }
    // The pixels were moved, not all drawn again.
    EXPECT_GT(renderer.smallFrames, 0) << screen;
  }
}

}  // namespace
