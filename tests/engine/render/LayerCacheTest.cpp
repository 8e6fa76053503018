// SPDX-License-Identifier: Apache-2.0
// A node marked as a cached layer is painted from its kept pixels until something inside it
// changes, and always looks as it would drawn directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/PixelDifference.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

// A card (opaque, with a shadow) marked as a cached layer, holding a coloured bar and a text,
// beside a node outside it; drawn with layers and, to compare, without.
struct LayerWorld {
  LayerWorld()
      : world(Services::ForTests(), {300, 300}), kept(world.Files(), world.Log()), direct(world.Files(), world.Log()) {
    for (CairoRenderer* r : {&kept, &direct}) {
      r->SetBackground(Color::Hex(0xFFF8EE));
      r->SetPixelDensity(1.5f);
    }
    direct.SetDamageTracking(false);
    world.SetRenderer(&kept);
    holder = &world.Root().AddChild("holder");
    holder->SetRect(Rect::Fill());
    card = &holder->AddChild("card");
    card->SetRect(Rect::At({0.0f, 0.0f}, {200, 160}, {40, 60}));
    Image& back = card->Add<Image>();
    back.SetColor(Color::Hex(0xFFFFFF));
    back.SetCornerRadius(20.0f);
    back.SetShadow(Shadow{});
    card->SetCachedLayer(true);
    Node& barNode = card->AddChild("bar");
    barNode.SetRect(Rect::At({0.0f, 0.0f}, {120, 30}, {20, 20}));
    bar = &barNode.Add<Image>();
    bar->SetColor(Color::Hex(0x3070C0, 0.6f));
    bar->SetCornerRadius(8.0f);
    Node& textNode = card->AddChild("text");
    textNode.SetRect(Rect::At({0.0f, 0.0f}, {160, 40}, {20, 90}));
    text = &textNode.Add<Text>();
    text->SetText("Kept 12.5 cm");
    text->SetColor(Color::Hex(0x202020));
    Node& outsideNode = world.Root().AddChild("outside");
    outsideNode.SetRect(Rect::At({0.0f, 0.0f}, {40, 40}, {250, 250}));
    outside = &outsideNode.Add<Image>();
    outside->SetColor(Color::Hex(0xC04040));
  }
  // Steps one frame; the difference from a direct drawing.
  int Frame() {
    world.Step(1.0f / 60.0f);
    direct.Render(world);
    return PixelDifference(kept, direct);
  }
  // The same, everything drawn again as it is.
  int Again() {
    world.MarkDirty();
    return Frame();
  }
  World world;
  CairoRenderer kept, direct;
  Node* holder = nullptr;
  Node* card = nullptr;
  Image* bar = nullptr;
  Text* text = nullptr;
  Image* outside = nullptr;
};

TEST(LayerCacheTest, KeptPixelsAreReusedUntilSomethingInsideChanges) {
  LayerWorld w;
  // Drawn directly when first seen, kept from the second drawing on.
  ASSERT_LE(w.Frame(), 1);
  EXPECT_EQ(w.kept.LayerRedraws(), 0u);
  ASSERT_LE(w.Again(), 1);
  ASSERT_EQ(w.kept.LayerRedraws(), 1u);
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool redrawn;  // whether the kept pixels had to be drawn again
  };
  const Case cases[] = {
      {"a node outside the layer", [&] { w.outside->SetColor(Color::Hex(0x40C040)); }, false},
      {"everything marked as changed", [&] { w.world.MarkDirty(); }, false},
      {"the layer moved by whole pixels",
       [&] {
         w.holder->SetOffset({2.0f, -4.0f});
       },
       false},
      {"the layer hidden and shown",
       [&] {
         w.card->SetActive(false);
         w.Frame();
         w.card->SetActive(true);
       },
       false},
      {"the layer moving by fractions of a pixel, then resting",
       [&] {
         // While it moves it is drawn directly, its image left as it was.
         const uint64_t before = w.kept.LayerRedraws();
         for (int i = 1; i <= 3; ++i) {
           w.holder->SetOffset({2.0f + i / 6.0f, -4.0f});  // quarters of a pixel
           EXPECT_LE(w.Frame(), 1);
         }
         EXPECT_EQ(w.kept.LayerRedraws(), before);
       },
       true},
      {"the layer's own background", [&] { w.card->Get<Image>()->SetColor(Color::Hex(0xF0F0FF)); }, true},
      {"a colour inside", [&] { w.bar->SetColor(Color::Hex(0xE08030, 0.8f)); }, true},
      {"a text inside", [&] { w.text->SetText("Kept 13 cm"); }, true},
      {"a node inside moved",
       [&] {
         w.bar->GetNode().SetOffset({30, 24});
       },
       true},
      {"a node inside hidden", [&] { w.text->GetNode().SetActive(false); }, true},
      {"a node added inside", [&] { w.card->AddChild("dot").Add<Image>().SetColor(Color::Hex(0x000000)); }, true},
      {"a node inside destroyed", [&] { w.bar->GetNode().Destroy(); }, true},
  };
  for (const Case& c : cases) {
    const uint64_t before = w.kept.LayerRedraws();
    c.apply();
    EXPECT_LE(w.Frame(), 1) << c.change;
    EXPECT_LE(w.Again(), 1) << c.change;
    EXPECT_EQ(w.kept.LayerRedraws() > before, c.redrawn) << c.change;
    EXPECT_LE(w.Again(), 1) << c.change;  // painted from the kept pixels
  }
}

TEST(LayerCacheTest, ALayerKeptWhilePartlyOffTheCanvasIsWholeWhenScrolledIntoSight) {
  LayerWorld w;
  // Half of the card above the canvas's top, kept there; then moved down into sight by whole
  // pixels (two units at 1.5 pixels a unit make three).
  w.holder->SetOffset({0.0f, 160.0f});
  ASSERT_LE(w.Frame(), 1);
  ASSERT_LE(w.Again(), 1);
  for (int step = 0; step < 5; ++step) {
    w.holder->SetOffset({0.0f, 160.0f - 32.0f * (step + 1)});
    EXPECT_LE(w.Frame(), 1) << step;
  }
  EXPECT_LE(w.Again(), 1);
}

TEST(LayerCacheTest, AnAreaRedrawnAcrossALayerIsPaintedFromTheKeptPixels) {
  LayerWorld w;
  ASSERT_LE(w.Frame(), 1);
  ASSERT_LE(w.Again(), 1);
  // A band across the card's edge and the node outside is drawn again, over the last frame.
  w.world.MarkDirty(WorldRect{100, 180, 190, 70});
  EXPECT_LE(w.Frame(), 1);
  EXPECT_EQ(w.kept.LayerRedraws(), 1u);
  EXPECT_LT(w.kept.LastDrawnPixels(), static_cast<uint64_t>(w.kept.PixelWidth() * w.kept.PixelHeight()));
  // A change inside while the layer is hidden is drawn when it shows again.
  w.card->SetActive(false);
  EXPECT_LE(w.Frame(), 1);
  w.bar->SetColor(Color::Hex(0x10A010));
  w.card->SetActive(true);
  EXPECT_LE(w.Frame(), 1);
  EXPECT_LE(w.Again(), 1);
  EXPECT_EQ(w.kept.LayerRedraws(), 2u);
}

}  // namespace

TEST(LayerCacheTest, AHiddenLayerPreparedAheadIsPaintedFromItsImageWhenShown) {
  struct Case {
    const char* name;
    std::function<void(LayerWorld&)> beforeShowing;
    uint64_t redrawsOnceShown;  // 0: the prepared image was still good, and painted
  };
  const Case cases[] = {
      {"shown as prepared", [](LayerWorld&) {}, 0},
      // Out of date: drawn directly when shown, its image made again in the frame after.
      {"changed inside after it was prepared", [](LayerWorld& w) { w.bar->SetColor(Color::Hex(0x10A010)); }, 1},
      {"prepared again after a change",
       [](LayerWorld& w) {
         w.bar->SetColor(Color::Hex(0x10A010));
         w.world.PrepareLayer(*w.card);
         w.Frame();
       },
       0},
  };
  for (const Case& c : cases) {
    LayerWorld w;
    w.holder->SetActive(false);
    ASSERT_LE(w.Frame(), 1);
    ASSERT_LE(w.Again(), 1);
    ASSERT_EQ(w.kept.LayerRedraws(), 0u);
    w.world.PrepareLayer(*w.card);
    w.Frame();  // drawn after this frame, nothing of it seen
    ASSERT_EQ(w.kept.LayerRedraws(), 1u) << c.name;
    c.beforeShowing(w);
    const uint64_t before = w.kept.LayerRedraws();
    w.holder->SetActive(true);
    EXPECT_LE(w.Frame(), 1) << c.name;
    EXPECT_LE(w.Again(), 1) << c.name;
    EXPECT_EQ(w.kept.LayerRedraws() - before, c.redrawsOnceShown) << c.name;
  }
}

// An image made a band of rows a frame is the image made at once: painted when shown, the
// same pixels as a direct drawing. A change between two bands starts it over.
TEST(LayerCacheTest, AnImagePreparedInPartsIsPaintedWhenComplete) {
  struct Case {
    const char* name;
    int changedAfterPart;  // 0: never
    uint64_t redrawsOnceShown;
  };
  const Case cases[] = {{"unchanged", 0, 0}, {"changed between two parts", 1, 0}};
  constexpr int kParts = 3;
  for (const Case& c : cases) {
    LayerWorld w;
    w.holder->SetActive(false);
    ASSERT_LE(w.Frame(), 1);
    ASSERT_LE(w.Again(), 1);
    int asked = 0;
    for (int part = 1; asked < kParts; ++part) {
      w.world.PrepareLayer(*w.card, kParts);
      w.Frame();
      ++asked;
      if (part == c.changedAfterPart) {
        w.bar->SetColor(Color::Hex(0x10A010));
        asked = 0;  // started over: all the bands again
      }
      EXPECT_EQ(w.kept.LayerRedraws(), asked == kParts ? 1u : 0u) << c.name << " part " << part;
    }
    w.holder->SetActive(true);
    EXPECT_LE(w.Frame(), 1) << c.name;
    EXPECT_LE(w.Again(), 1) << c.name;
    EXPECT_EQ(w.kept.LayerRedraws(), 1u + c.redrawsOnceShown) << c.name;
  }
}
