// SPDX-License-Identifier: Apache-2.0
// FadeObjects, FadeMask and PulseEffect over frames of half a second.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Image.h"
#include "ui/FadeMask.h"
#include "ui/FadeObjects.h"
#include "ui/PulseEffect.h"

namespace {
// Steps a world by hand and compares the alpha of its images after each frame. EffectWorld
// supplies the world and the coloured images; each test adds one effect, links it to its images by
// Weak references and steps on. The effects write straight to the image's colour, so GetColor is
// all that has to be read.
struct EffectWorld {
  EffectWorld() : world(Services::ForTests()) {}
  Image& AddImage(const char* name, Color color) {
    Image& image = world.Root().AddChild(name).Add<Image>();
    image.SetColor(color);
    return image;
  }
  World world;
};
// An alpha of 0.6 differs from both 0 and 1, so an effect that left it alone or scaled by it would
// show up.
const Color kApricot = Color::Hex(0xF29E4C, 0.6f);
}  // namespace

TEST(FadeObjects, FadesEveryTargetInLinearlyThenStops) {
  EffectWorld w;
  Image& a = w.AddImage("a", kApricot);
  Image& b = w.AddImage("b", Color::Hex(0x6FA8DC));
  FadeObjects& fade = w.world.Root().AddChild("fade").Add<FadeObjects>();
  fade.fadeTime = 2.0f;
  fade.targets = {Weak<Graphic>(a), Weak<Graphic>(b)};
  // A frame of no length lets the component start without using up fade time, so the next frame
  // gives exactly 0.5 / 2 = 0.25.
  w.world.Step(0.0f);  // created: transparent
  EXPECT_EQ(a.GetColor().a, 0.0f);
  EXPECT_EQ(b.GetColor().a, 0.0f);
  // Four frames fill the 2 s; the last two run past the end and must leave the alpha at 1.
  for (float alpha : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}) {
    w.world.Step(0.5f);
    EXPECT_FLOAT_EQ(a.GetColor().a, alpha);
    EXPECT_FLOAT_EQ(b.GetColor().a, alpha);
  }
  EXPECT_EQ(a.GetColor(), kApricot.WithAlpha(1.0f));  // colour kept
  // Six frames add up to 3 s, yet progress is held at fadeTime.
  EXPECT_FLOAT_EQ(fade.progress, 2.0f);               // no further change once done
}

TEST(PulseEffect, RisesToOpaqueEasingOutThenFalls) {
  struct Case {
    bool startTransparent;
    std::vector<float> alphas;  // after each frame of 0.5 s, duration 1 s
  } cases[] = {
      // lerp(0→1, 0.5) = 0.5, lerp(0.5→1, 1) = 1; then lerp(1→0, 0.5) = 0.5, lerp(0.5→0, 1) = 0
      {false, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f}},
      {true, {0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}},  // starts opaque and fading out
  };
  for (const auto& c : cases) {
    EffectWorld w;
    Image& image = w.AddImage("glow", kApricot);
    PulseEffect& pulse = image.GetNode().Add<PulseEffect>();
    pulse.image = Weak<Image>(image);
    // Both cases give 0.5 after the first frame; the second frame tells them apart, with 1 when
    // rising and 0 when falling.
    pulse.startTransparent = c.startTransparent;
    // There is no zero-length frame first: the very first 0.5 s already moves the alpha.
    for (size_t i = 0; i < c.alphas.size(); ++i) {
      w.world.Step(0.5f);
      EXPECT_FLOAT_EQ(image.GetColor().a, c.alphas[i]) << c.startTransparent << " frame " << i;
    }
  }
}

TEST(FadeMask, HidesTheImageForOneFrameThenShowsItOpaque) {
  EffectWorld w;
  Image& image = w.AddImage("photo", kApricot);
  image.GetNode().Add<FadeMask>().image = Weak<Image>(image);
  w.world.Step(0.5f);
  EXPECT_EQ(image.GetColor(), kApricot.WithAlpha(0.0f));
  // The image goes from hidden to fully opaque in a single frame, with no alpha in between, and
  // does not return to its original 0.6.
  w.world.Step(0.5f);
  EXPECT_EQ(image.GetColor(), kApricot.WithAlpha(1.0f));
  w.world.Step(0.5f);
  EXPECT_EQ(image.GetColor(), kApricot.WithAlpha(1.0f));
}
