// SPDX-License-Identifier: Apache-2.0
// A scrolled viewport's kept pixels are moved, not drawn again, and give the picture a full
// redraw gives, to the bit: also where a kept layer with curves scrolls, at fractional scroll
// offsets, and under a header laid over the viewport.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/PixelDifference.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace {

constexpr float kDensity = 1.5f;
constexpr float kHeader = 60.0f;  // units over the viewport's top

// A page of rows and a chart card (a kept layer of thick curves) scrolling under an opaque
// header, drawn with damage tracking and, to compare, whole.
struct PageWorld {
  PageWorld()
      : world(Services::ForTests(), {300, 400}), kept(world.Files(), world.Log()), whole(world.Files(), world.Log()) {
    for (CairoRenderer* r : {&kept, &whole}) {
      r->SetBackground(Color::Hex(0xFFF8EE));
      r->SetPixelDensity(kDensity);
    }
    whole.SetDamageTracking(false);
    world.SetRenderer(&kept);
    Node& viewport = world.Root().AddChild("viewport");
    viewport.SetRect(Rect::Fill());
    scroll = &viewport.Add<ScrollView>();
    Node& page = viewport.AddChild("page");
    page.SetRect(Rect::At({0.5f, 1.0f}, {300, 4000}));
    scroll->SetContent(page);
    for (int i = 0; i < 60; ++i) {
      Node& row = page.AddChild("row-" + std::to_string(i));
      Rect r = Rect::At({0.5f, 1.0f}, {260, 52}, {0, -430.0f - 64.0f * i});
      r.pivot = {0.5f, 1.0f};
      row.SetRect(r);
      Image& back = row.Add<Image>();
      back.SetColor(Color::Hex(0xF3EDE6));
      back.SetCornerRadius(13.0f);
      Text& label = row.AddChild("label").Add<Text>();
      label.GetNode().SetRect(Rect::Fill());
      label.SetText("Row " + std::to_string(i) + " · 54.3 cm");
      label.SetColor(Color::Hex(0x302820));
    }
    // Chart cards (kept layers) near the top and near the step the page is drawn from, off
    // the pixel grid, as layout leaves things.
    for (float depth : {70.3f, 2741.3f}) {
      Node& card = page.AddChild("card");
      Rect c = Rect::At({0.5f, 1.0f}, {260, 330}, {0, -depth});
      c.pivot = {0.5f, 1.0f};
      card.SetRect(c);
      Image& cardBack = card.Add<Image>();
      cardBack.SetColor(Color::Hex(0xFFFFFF));
      cardBack.SetCornerRadius(20.0f);
      cardBack.SetShadow(Shadow{});
      card.SetCachedLayer(true);
      for (int k = 0; k < 3; ++k) {
        Node& curve = card.AddChild("curve-" + std::to_string(k));
        curve.SetRect(Rect::Fill());
        Polyline& line = curve.Add<Polyline>();
        std::vector<Vec2> points;
        for (int i = 0; i <= 200; ++i) {
          const float x = 0.05f + 0.9f * i / 200.0f;
          points.push_back({x, 0.1f + 0.25f * k + 0.3f * std::sqrt(x) + 0.02f * std::sin(40.0f * x)});
        }
        line.SetPoints(points);
        line.SetLineWidth(3.0f + k);
        line.SetColor(Color::Hex(0x806858, 0.9f));
      }
    }
    Node& header = world.Root().AddChild("header");
    Rect h = Rect::At({0.5f, 1.0f}, {300, kHeader});
    h.pivot = {0.5f, 1.0f};
    header.SetRect(h);
    header.Add<Image>().SetColor(Color::Hex(0xFFF8EE));
    Text& title = header.AddChild("title").Add<Text>();
    title.GetNode().SetRect(Rect::Fill());
    title.SetText("Growth");
  }
  // Steps one frame; the difference from a full redraw.
  int Frame() {
    world.Step(1.0f / 60.0f);
    whole.Render(world);
    return PixelDifference(kept, whole);
  }

  World world;
  CairoRenderer kept, whole;
  ScrollView* scroll = nullptr;
};

TEST(ScrollMoveTest, MovedPixelsOfAScrolledPageMatchAFullRedraw) {
  PageWorld w;
  ASSERT_EQ(w.Frame(), 0);
  w.world.MarkDirty();
  ASSERT_EQ(w.Frame(), 0);  // the card's image is kept from here on
  const uint64_t layerRedraws = w.kept.LayerRedraws();
  ASSERT_GT(layerRedraws, 0u);
  const uint64_t all = static_cast<uint64_t>(w.kept.PixelWidth()) * w.kept.PixelHeight();

  struct Case {
    const char* what;
    std::vector<float> positions;
    int tolerance;  // 255ths
    bool shortMoves = true;
  };
  // Whole device pixels are 2/3 unit: no position here is a whole number of them in floats.
  const Case cases[] = {
      {"whole pixels down and up", {2.0f / 3, 14.0f / 3, 40.0f, 112.0f / 3, 8.0f, 2.0f / 3}, 0},
      {"fractions of a pixel", {10.3f, 10.9f, 11.4f, 13.05f, 40.77f, 33.1f, 20.5f, 12.25f}, 0},
      // The page is drawn from steps of 4096 device pixels: there, floats round as they may.
      {"across a step the page is drawn from", {2710.0f, 2725.0f, 2735.2f, 2760.0f, 2728.9f}, 1},
      {"jumps farther than the viewport", {0.0f, 900.0f, 120.0f, 0.0f}, 0, false},
  };
  for (const Case& c : cases)
    for (const float& p : c.positions) {
      w.scroll->SetPosition(p);
      w.kept.TakeChangedArea();
      EXPECT_LE(w.Frame(), c.tolerance) << c.what << ", at " << p;
      const CairoRenderer::PixelRect changed = w.kept.TakeChangedArea();
      // The header keeps its pixels; a short move (from where the case began) draws what came
      // into sight, not the page.
      EXPECT_GE(changed.y, static_cast<int>(kHeader * kDensity)) << c.what << ", at " << p;
      if (c.shortMoves && &p != &c.positions.front()) {
        EXPECT_LT(w.kept.LastDrawnPixels(), all / 3) << c.what << ", at " << p;
      }
    }
  // The card moved with the page and was painted from its image where it came into sight.
  EXPECT_EQ(w.kept.LayerRedraws(), layerRedraws);
}

}  // namespace
