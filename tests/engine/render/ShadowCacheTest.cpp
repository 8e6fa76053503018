// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Services.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/ShadowCache.h"
#include "engine/render/SpriteCache.h"

namespace {

// A canvas of 300x200 units (or `size`) at 1.5 pixels per unit over a cream background.
struct Board {
  explicit Board(ShadowCache* cache, Vec2 size = {300, 200}) : height(static_cast<int>(size.y * 1.5f)) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.x * 1.5f), height);
    cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1.0, 0.97, 0.93);
    cairo_paint(cr);
    cairo_scale(cr, 1.5, 1.5);
    canvas = std::make_unique<CairoCanvas>(cr, size, 1.5f, sprites, cache);
  }
  ~Board() {
    canvas.reset();
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // The largest difference of any channel of any pixel against another board.
  int Difference(Board& other) {
    cairo_surface_flush(surface);
    cairo_surface_flush(other.surface);
    const unsigned char* a = cairo_image_surface_get_data(surface);
    const unsigned char* b = cairo_image_surface_get_data(other.surface);
    int worst = 0;
    for (int i = 0; i < cairo_image_surface_get_stride(surface) * height; ++i) {
      worst = std::max(worst, std::abs(a[i] - b[i]));
    }
    return worst;
  }
  Services services = Services::ForTests();
  SpriteCache sprites{*services.files, *services.log};
  int height;
  cairo_surface_t* surface;
  cairo_t* cr;
  std::unique_ptr<CairoCanvas> canvas;
};

TEST(ShadowCacheTest, CachedShadowsMatchTheLayeredOnesAndAreMadeOncePerShape) {
  struct Case {
    WorldRect card;
    float radius;
    Shadow shadow;
  };
  const Case cases[] = {
      {{20.3f, 30.7f, 180.0f, 90.0f}, 24.0f, Shadow{}},
      {{60.0f, 50.0f, 120.0f, 100.0f}, 0.0f, Shadow{Color::Hex(0x3C2814, 0.18f), 8.0f, 32.0f}},
      {{100.0f, 80.0f, 10.0f, 12.0f},
       16.0f,
       Shadow{Color::Hex(0x3C2814, 0.12f), 3.0f, 10.0f}},  // smaller than its radius
      {{12.0f, 17.0f, 276.0f, 150.0f}, 28.0f, Shadow{}},   // long sides kept as one column and row
  };
  for (const Case& c : cases) {
    for (bool opaqueCard : {false, true}) {
      ShadowCache cache;
      Board direct(nullptr), cached(&cache);
      for (Board* b : {&direct, &cached}) {
        b->canvas->DrawShadow(c.card, c.radius, c.shadow, opaqueCard && b == &cached);
        if (opaqueCard) b->canvas->FillRect(c.card, Color{1, 1, 1, 1}, c.radius);
      }
      // The layered drawing rounds after each of its six layers; the image rounds once.
      EXPECT_LE(cached.Difference(direct), 5) << c.card.x << (opaqueCard ? " under a card" : "");
      const size_t made = cache.Count();
      cached.canvas->DrawShadow(c.card, c.radius, c.shadow, false);
      EXPECT_EQ(cache.Count(), made);
    }
  }
}

TEST(ShadowCacheTest, ALargeOpaqueCardsShadowIsPaintedFromItsBandAlone) {
  // Whole and half pixels, in between, and shadows falling by whole, half and odd pixels.
  const WorldRect cards[] = {{20.0f, 30.0f, 620.0f, 800.0f},
                             {20.3f, 30.7f, 620.0f, 800.0f},
                             {21.5f, 29.5f, 615.3f, 790.2f},
                             {40.0f, 60.0f, 300.0f, 120.0f}};
  const Shadow shadows[] = {Shadow{}, Shadow{Color::Hex(0x3C2814, 0.18f), 8.0f, 32.0f},
                            Shadow{Color::Hex(0x3C2814, 0.12f), 2.7f, 10.0f}};
  for (const WorldRect& card : cards) {
    for (const Shadow& shadow : shadows) {
      ShadowCache banded, whole;
      Board covered(&banded, {660, 860}), plain(&whole, {660, 860});
      covered.canvas->DrawShadow(card, 28.0f, shadow, true);
      plain.canvas->DrawShadow(card, 28.0f, shadow, false);
      for (Board* b : {&covered, &plain}) b->canvas->FillRect(card, Color{1, 1, 1, 1}, 28.0f);
      EXPECT_EQ(covered.Difference(plain), 0) << card.x << " " << card.width << " blur " << shadow.blur;
      // The band is kept, not the image it is a part of.
      if (card.width > 500.0f) {
        EXPECT_LT(banded.Bytes() * 3, whole.Bytes()) << card.x << " blur " << shadow.blur;
      }
    }
  }
}

TEST(ShadowCacheTest, AFadingShadowReusesAFewImagesAndTheCacheStaysInItsBudget) {
  ShadowCache cache(1u << 20);
  for (int step = 0; step <= 100; ++step) cache.Image(200, 100, 24, 16, 0.10f * step / 100.0f, 1.5f);
  // 0.10 spans seven of the 64 alpha steps; each is kept whole and with its long sides short.
  EXPECT_LE(cache.Count(), 16u);
  for (int width = 100; width < 700; width += 10) cache.Image(static_cast<float>(width), 400, 24, 16, 0.1f, 1.5f);
  EXPECT_LE(cache.Bytes(), 1u << 20);
  EXPECT_GT(cache.Count(), 0u);
  EXPECT_EQ(cache.Image(0, 100, 24, 16, 0.1f, 1.5f), nullptr);
}

TEST(SurfaceCacheTest, GivesUpTheLeastRecentlyUsedFirst) {
  auto surface = [] { return cairo_image_surface_create(CAIRO_FORMAT_A8, 100, 10); };  // 1,000 bytes
  SurfaceCache<int> cache(2500);
  cache.Insert(1, surface());
  cache.Insert(2, surface());
  ASSERT_NE(cache.Find(1), nullptr);  // 1 is now newer than 2
  cache.Insert(3, surface());
  EXPECT_EQ(cache.Find(2), nullptr);
  EXPECT_NE(cache.Find(1), nullptr);
  EXPECT_NE(cache.Find(3), nullptr);
  EXPECT_EQ(cache.Bytes(), 2000u);
  // One entry larger than the budget stays, alone.
  cache.Insert(4, cairo_image_surface_create(CAIRO_FORMAT_A8, 100, 40));
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_NE(cache.Find(4), nullptr);
}

}  // namespace
