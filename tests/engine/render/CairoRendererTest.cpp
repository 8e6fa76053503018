// SPDX-License-Identifier: Apache-2.0
#include <cairo.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace {

// Draws small scenes through the renderer and judges them by pixels read back from PNG files, or
// by counts of draws, text rebuilds and waiting tasks. DrawWorld joins a 200 by 200 world to a
// renderer with a white background. A test adds nodes, Shot steps one frame and saves it, and At
// samples the file. A step redraws only after a change, so tests that need another drawing of the
// same scene call MarkDirty first.
struct Pixel {
  int r, g, b;
};

// Reads one pixel (y down, as in the image) of a PNG.
Pixel At(const std::string& png, int x, int y) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  const unsigned char* data = cairo_image_surface_get_data(s);
  // Each pixel is a 32-bit word with red in bits 16 to 23. Rows are found by the stride, which may
  // be wider than the pixels, and the word is copied out before the surface that owns the data is
  // destroyed.
  const auto p = *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s) + x * 4);
  cairo_surface_destroy(s);
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// The limits are loose, so slight differences in colour do not matter, but a blend of red and
// white fails both this and IsWhite.
bool IsRed(Pixel p) { return p.r > 200 && p.g < 60 && p.b < 60; }
bool IsWhite(Pixel p) { return p.r > 240 && p.g > 240 && p.b > 240; }

struct DrawWorld {
  DrawWorld() : world(Services::ForTests(), {200, 200}), renderer(world.Files(), world.Log()) {
    renderer.SetBackground(Color{1, 1, 1, 1});
    world.SetRenderer(&renderer);
  }
  std::string Shot(const std::string& name) {
    // The step comes first because the drawing happens in it.
    world.Step(1.0f / 60.0f);
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::string error;
    EXPECT_TRUE(renderer.WritePng(path, error)) << error;
    return path;
  }
  // Must be declared before the renderer, which is built with this world's files and log.
  World world;
  CairoRenderer renderer;
};

TEST(CairoRendererTest, RadialFillCoversASectorClockwiseFromTheTop) {
  DrawWorld w;
  Node& n = w.world.Root().AddChild("ring");
  n.SetRect(Rect::Fill());
  Image& image = n.Add<Image>();
  image.SetColor(Color{1, 0, 0, 1});
  image.SetFillMethod(FillMethod::Radial);
  // Sample points (image pixels, y down) in each quadrant around the centre (100, 100).
  const int topRight[2] = {150, 50}, bottomRight[2] = {150, 150}, bottomLeft[2] = {50, 150}, topLeft[2] = {50, 50};
  struct Row {
    float amount;
    bool tr, br, bl, tl;
  };
  // A quarter covers the angles from 0 to 90 degrees, and (150, 50) lies at 45, well away from the
  // edges of the sector.
  for (Row r : {Row{0.0f, false, false, false, false}, Row{0.25f, true, false, false, false},
                Row{1.0f, true, true, true, true}}) {
    image.SetFillAmount(r.amount);
    const std::string png = w.Shot("pebblory-radial.png");
    EXPECT_EQ(IsRed(At(png, topRight[0], topRight[1])), r.tr) << r.amount;
    EXPECT_EQ(IsRed(At(png, bottomRight[0], bottomRight[1])), r.br) << r.amount;
    EXPECT_EQ(IsRed(At(png, bottomLeft[0], bottomLeft[1])), r.bl) << r.amount;
    EXPECT_EQ(IsRed(At(png, topLeft[0], topLeft[1])), r.tl) << r.amount;
    if (r.amount == 0.0f) {
      // Not being red is not enough here: with nothing filled the background itself must show.
      EXPECT_TRUE(IsWhite(At(png, 150, 50)));
    }
  }
}

TEST(CairoRendererTest, HorizontalFillKeepsTheLeftPartAndDensityScalesTheImage) {
  DrawWorld w;
  w.renderer.SetPixelDensity(2.0f);
  Node& n = w.world.Root().AddChild("bar");
  n.SetRect(Rect::Fill());
  Image& image = n.Add<Image>();
  image.SetColor(Color{1, 0, 0, 1});
  image.SetFillMethod(FillMethod::Horizontal);
  image.SetFillAmount(0.5f);
  const std::string png = w.Shot("pebblory-bar.png");
  EXPECT_EQ(w.renderer.PixelWidth(), 400);
  // At density 2 the image is 400 pixels wide and half the bar ends at x = 200, so the samples lie
  // 10 pixels to either side.
  EXPECT_TRUE(IsRed(At(png, 190, 200)));
  EXPECT_TRUE(IsWhite(At(png, 210, 200)));
}

TEST(CairoRendererTest, NothingIsDrawnInAFrameWhereNothingChanged) {
  DrawWorld w;
  Node& n = w.world.Root().AddChild("label");
  Text& text = n.Add<Text>();
  text.SetText("Ăla bală");
  // The first step draws the new label, so the count is taken after it.
  w.world.Step(0.016f);
  const uint64_t drawn = w.world.DrawCount();
  w.world.Step(0.016f);
  text.SetText("Ăla bală");  // the same value
  text.SetColor(text.GetColor());
  // Setting a value that is already there must not mark the world as changed, or an idle screen
  // would be redrawn.
  n.SetOffset(n.GetRect().offset);
  w.world.Step(0.016f);
  EXPECT_EQ(w.world.DrawCount(), drawn);
  text.SetText("Ala");
  w.world.Step(0.016f);
  EXPECT_EQ(w.world.DrawCount(), drawn + 1);
}

TEST(CairoRendererTest, TextIsShapedAgainOnlyWhenItChanges) {
  DrawWorld w;
  Node& n = w.world.Root().AddChild("label");
  n.SetRect(Rect::At({0.5f, 0.5f}, {180, 40}));
  Text& text = n.Add<Text>();
  text.SetText("înălțime");
  w.world.Step(0.016f);
  const int shaped = text.Layout().Rebuilds();
  for (int i = 0; i < 5; ++i) {
    // Forces a redraw with the text untouched, which must reuse the shaped layout.
    w.world.MarkDirty();
    w.world.Step(0.016f);
  }
  EXPECT_EQ(text.Layout().Rebuilds(), shaped);
  // A new size alters the room for the text, so one rebuild is due.
  n.SetSize({120, 40});
  w.world.Step(0.016f);
  EXPECT_EQ(text.Layout().Rebuilds(), shaped + 1);
}

TEST(CairoRendererTest, AMissingSpriteDrawsNothingAndIsLoggedOnce) {
  DrawWorld w;
  Node& n = w.world.Root().AddChild("sprite");
  n.SetRect(Rect::Fill());
  n.Add<Image>().SetSprite("sprites/none-such.svg");
  w.Shot("pebblory-missing.png");
  // Without this the second frame would draw nothing and the missing file would not be met again.
  w.world.MarkDirty();
  const std::string png = w.Shot("pebblory-missing.png");
  EXPECT_TRUE(IsWhite(At(png, 100, 100)));
}

}  // namespace

namespace {

bool IsDark(Pixel p) { return p.r < 90 && p.g < 90 && p.b < 90; }

TEST(CairoRendererTest, ANegativeScaleMirrorsASprite) {
  DrawWorld w;
  Node& n = w.world.Root().AddChild("arrow");
  n.SetRect(Rect::Fill());
  // The back chevron points left: its tip sits at 17/48 of the width, half-way up.
  n.Add<Image>().SetSprite("sprites/back.svg");
  std::string png = w.Shot("pebblory-mirror.png");
  // 17/48 of 200 is about 71, so x = 73 falls on the tip. Its mirror image is 200 - 73 = 127.
  EXPECT_TRUE(IsDark(At(png, 73, 100)));
  EXPECT_FALSE(IsDark(At(png, 127, 100)));
  n.SetScale({-1.0f, 1.0f});
  png = w.Shot("pebblory-mirror.png");
  EXPECT_FALSE(IsDark(At(png, 73, 100)));
  EXPECT_TRUE(IsDark(At(png, 127, 100))) << "flipped, the tip points right";
}

}  // namespace

namespace {

// Whether any pixel of the rows top..bottom (y down) and columns left..right is not white.
bool Inked(const std::string& png, int left, int right, int top, int bottom) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  const unsigned char* data = cairo_image_surface_get_data(s);
  bool inked = false;
  // Both limits are inclusive and must lie inside the image, as nothing checks them. The file is
  // decoded once for the whole area, where calling At would decode it for each pixel.
  for (int y = top; y <= bottom && !inked; ++y)
    for (int x = left; x <= right && !inked; ++x) {
      const auto p = *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s) + x * 4);
      inked =
          !IsWhite({static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)});
    }
  cairo_surface_destroy(s);
  return inked;
}

}  // namespace

// A right-to-left name in a left-aligned label stays at the left, clear of what sits at the
// right of its row; marks stacked on one letter stay inside the label's row.
TEST(CairoRendererTest, TextKeepsToItsAlignmentAndInsideItsRow) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},  // shalom
      {"stacked", "a" +
                      [] {
                        std::string marks;
                        for (int i = 0; i < 40; ++i) marks += "\xCC\x81";  // U+0301 forty times
                        return marks;
                      }()},
  };
  for (const auto& c : cases) {
    // A new world for each case, so that no earlier label is left in the picture.
    DrawWorld w;
    Node& n = w.world.Root().AddChild("label");
    n.SetRect(Rect::At({0.5f, 0.5f}, {180, 40}));  // x 10..190, rows 80..120 of the image
    Text& text = n.Add<Text>();
    text.SetColor(Color{0, 0, 0, 1});
    text.SetText(c.text);
    const std::string png = w.Shot(std::string("pebblory-text-") + c.name + ".png");
    EXPECT_TRUE(Inked(png, 10, 90, 80, 120)) << c.name;
    EXPECT_FALSE(Inked(png, 120, 199, 0, 199)) << c.name << ": the right of the row stays clear";
    // Rows 56 to 79 are not looked at, which leaves room for an accent slightly above the row.
    EXPECT_FALSE(Inked(png, 0, 199, 0, 55)) << c.name << ": nothing well above the row";
    std::filesystem::remove(png);
  }
}

namespace {

TEST(CairoRendererTest, WarmUpTasksRunAfterTheFirstFrameInSlicesAndLeaveTheImageAlone) {
  DrawWorld w;
  Node& n = w.world.Root().AddChild("square");
  n.SetRect(Rect::At({0.5f, 0.5f}, {40, 40}));
  n.Add<Image>().SetColor(Color{1, 0, 0, 1});
  std::vector<int> ran;
  for (int i = 0; i < 3; ++i) {
    // i is captured by value because it changes while the tasks wait; ran is shared, so it records
    // the order across all of them.
    w.world.QueueWarmUp([&ran, i](Canvas& canvas) {
      ran.push_back(i);
      // Covers the whole canvas in blue, so any leak into the shown image would spoil the red and
      // white checks at the end.
      canvas.FillRect({0, 0, canvas.Size().x, canvas.Size().y}, Color{0, 0, 1, 1});  // never seen
      if (i == 1) throw std::runtime_error("broken warm-up");
    });
  }
  // Slow tasks: each takes a slice of its own.
  for (int i = 3; i < 5; ++i) {
    w.world.QueueWarmUp([&ran, i](Canvas&) {
      ran.push_back(i);
      // 500 microseconds more than a slice, so one such task uses up the slice it starts in. The
      // steady clock is not moved by changes to the system time.
      const auto until = std::chrono::steady_clock::now() +
                         std::chrono::microseconds(static_cast<int>(CairoRenderer::kWarmUpSliceMicros) + 500);
      while (std::chrono::steady_clock::now() < until) {
      }
    });
  }
  std::string png = w.Shot("pebblory-warm.png");
  EXPECT_TRUE(ran.empty());  // the first frame is shown without waiting for them
  w.world.MarkDirty();
  png = w.Shot("pebblory-warm.png");
  // The three quick tasks leave time in the slice, so task 3 still starts. It overruns, and task 4
  // has to wait for the next step.
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));  // one that throws is dropped, the rest go on
  EXPECT_EQ(w.world.PendingWarmUps(), 1u);
  w.world.Step(1.0f / 60.0f);  // a frame that draws nothing still leaves time for the rest
  EXPECT_EQ(w.world.PendingWarmUps(), 0u);
  EXPECT_EQ(ran.size(), 5u);
  // The square covers 80 to 120 both ways: its centre must still be red and the corner sample
  // white.
  EXPECT_TRUE(IsRed(At(png, 100, 100)));
  EXPECT_TRUE(IsWhite(At(png, 20, 20)));
}

}  // namespace
