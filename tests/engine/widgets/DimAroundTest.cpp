// SPDX-License-Identifier: Apache-2.0
// A dim left out under a dialog's opaque card gives the picture of a dim over everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/PixelDifference.h"
#include "engine/widgets/DimAround.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Theme.h"

namespace {

// Draws the same striped scene twice, once with a dim over the whole screen and once with
// DimAround leaving out what the card covers, and lets no pixel differ. DimWorld builds either
// variant from one card place and one density, and Draw renders it into the world's own renderer.
// The card's corners and DimAround share this radius, since two different values would show as a
// difference at the corners.
constexpr float kRadius = 32.0f;

// A striped screen, the dim over it and a rounded card with a shadow over that; the dim drawn
// whole or around the card.
struct DimWorld {
  World world{Services::ForTests(), {300, 400}};
  CairoRenderer renderer{world.Files(), world.Log()};
  Node* card = nullptr;

  DimWorld(bool around, const WorldRect& place, float density) {
    renderer.SetBackground(Theme::background);
    renderer.SetPixelDensity(density);
    renderer.SetDamageTracking(false);
    world.SetRenderer(&renderer);
    // Stripes 25 high, one every 50, run up the 400 of height with the background between them, so
    // a missing or doubled dim shows against more than one colour.
    for (int i = 0; i < 8; ++i) {
      Node& stripe = world.Root().AddChild("stripe");
      stripe.SetRect(Rect::At({0.0f, 0.0f}, {300, 25}, {0, 50.0f * i}));
      stripe.Add<Image>().SetColor(Color::Hex(i % 2 ? 0x3070C0 : 0xE0A030));
    }
    Node& overlay = world.Root().AddChild("overlay");
    overlay.SetRect(Rect::Fill());
    Image& dim = overlay.Add<Image>();
    dim.SetColor(Theme::dim);
    card = &overlay.AddChild("card");
    card->SetRect(Rect::At({0.0f, 0.0f}, {place.width, place.height}, {place.x, place.y}));
    Image& back = card->Add<Image>();
    back.SetColor(Theme::card);
    back.SetCornerRadius(kRadius);
    back.SetShadow(Theme::CardShadow());
    if (around) {
      DimAround& d = overlay.Add<DimAround>();
      d.color = Theme::dim;
      d.opaque = Weak<Node>(card);
      d.cornerRadius = kRadius;
      // DimAround now paints this colour; the overlay's own image turns transparent, or the screen
      // would be dimmed twice.
      dim.SetColor(Theme::dim.WithAlpha(0.0f));
    }
  }
  void Draw() {
    world.Step(1.0f / 60.0f);
    world.MarkDirty();
    world.Step(1.0f / 60.0f);
  }
};

}  // namespace

TEST(DimAround, LooksLikeTheDimOverEverything) {
  // At density 1.5 the first card's corner is on whole pixels (20 x 1.5 = 30, 40 x 1.5 = 60),
  // while 20.3 x 1.5 = 30.45 cuts through one, where rounding could leave a seam. A card 50 high
  // is lower than two radii of 32, so its corners do not fit at full size.
  const struct {
    const char* name;
    WorldRect card;
    float density;
    bool hidden;
  } cases[] = {
      {"on whole pixels", {20, 40, 260, 300}, 1.5f, false},
      {"on fractions of a pixel", {20.3f, 40.7f, 259.1f, 300.4f}, 1.5f, false},
      {"at another density", {20.3f, 40.7f, 259.1f, 300.4f}, 2.0f, false},
      {"shorter than its corners", {20, 40, 260, 50}, 1.5f, false},
      {"hidden", {20, 40, 260, 300}, 1.5f, true},
  };
  for (const auto& c : cases) {
    DimWorld whole(false, c.card, c.density), around(true, c.card, c.density);
    // An inactive card covers nothing, so the dim has to fill the card's place as well.
    if (c.hidden)
      for (DimWorld* w : {&whole, &around}) w->card->SetActive(false);
    whole.Draw();
    around.Draw();
    EXPECT_EQ(PixelDifference(whole.renderer, around.renderer), 0) << c.name;
  }
}
