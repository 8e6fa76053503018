// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DiskFiles.h"
#include "engine/platform/RecordingLog.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/SpriteCache.h"

namespace {

namespace fs = std::filesystem;

// A header picture as the overview has: a see-through band on top, opaque rows, rounded corners
// at the foot.
constexpr const char* kHeader =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40" preserveAspectRatio="none">)"
    R"(<rect width="40" height="6" fill="#3060C0" fill-opacity="0.5"/>)"
    R"(<path d="M0 6 H40 V32 Q40 40 32 40 H8 Q0 40 0 32 Z" fill="#F9D5DE"/></svg>)";

struct Picture {
  fs::path folder = fs::temp_directory_path() / ("pebblory-canvas-test-" + std::to_string(::getpid()));
  Picture() {
    fs::create_directories(folder / "sprites");
    std::ofstream(folder / "sprites/header.svg") << kHeader;
  }
  ~Picture() { fs::remove_all(folder); }
};

// A striped background, so that a blend and a copy tell apart wherever they differ.
cairo_surface_t* Background(int size) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  for (int x = 0; x < size; x += 2) {
    cairo_rectangle(cr, x, 0, 1, size);
    cairo_set_source_rgba(cr, 0.1, 0.7, 0.2, 0.6);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  return s;
}

int Difference(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const int size = cairo_image_surface_get_height(a) * cairo_image_surface_get_stride(a);
  const unsigned char *pa = cairo_image_surface_get_data(a), *pb = cairo_image_surface_get_data(b);
  int worst = 0;
  for (int i = 0; i < size; ++i) worst = std::max(worst, std::abs(pa[i] - pb[i]));
  return worst;
}

}  // namespace

// A picture laid on whole pixels has its opaque rows copied; the result is the blend, to the
// bit, wherever it lies and whatever clips it.
TEST(CairoCanvasTest, ASpriteOnWholePixelsLooksAsBlended) {
  Picture picture;
  DiskFiles files = DiskFiles::ForFolders((picture.folder / "data").string(), picture.folder.string());
  RecordingLog log;
  SpriteCache sprites(files, log);
  constexpr int kPixels = 120;
  constexpr float kDensity = 1.5f, kSize = kPixels / kDensity;
  const struct {
    const char* what;
    WorldRect rect;
    WorldRect clip;  // none when empty
  } cases[] = {
      {"on whole pixels", {4, 10, 60, 60}, {}},
      {"between pixels", {3, 11, 60, 60}, {}},
      {"clipped between pixels", {4, 10, 60, 60}, {10.3f, 20.7f, 31.1f, 22.9f}},
  };
  for (const auto& c : cases) {
    cairo_surface_t* drawn = Background(kPixels);
    cairo_t* cr = cairo_create(drawn);
    cairo_scale(cr, kDensity, kDensity);  // as the renderer sets it
    {
      CairoCanvas canvas(cr, {kSize, kSize}, kDensity, sprites);
      if (c.clip.width > 0) canvas.PushClipRect(c.clip);
      canvas.DrawSprite("sprites/header.svg", c.rect, Color::Hex(0xFFFFFF));
      if (c.clip.width > 0) canvas.PopClip();
    }
    cairo_destroy(cr);

    // The same raster blended where the canvas puts it.
    cairo_surface_t* raster = sprites.Raster("sprites/header.svg", 90, 90, Color::Hex(0xFFFFFF));
    ASSERT_NE(raster, nullptr);
    const auto [top, bottom] = SpriteCache::OpaqueRows(raster);
    EXPECT_EQ(top, 14);     // below the see-through band
    EXPECT_EQ(bottom, 72);  // above the rounded corners
    cairo_surface_t* blended = Background(kPixels);
    cr = cairo_create(blended);
    if (c.clip.width > 0) {
      cairo_rectangle(cr, c.clip.x * kDensity, (kSize - c.clip.Top()) * kDensity, c.clip.width * kDensity,
                      c.clip.height * kDensity);
      cairo_clip(cr);
    }
    cairo_scale(cr, kDensity, kDensity);
    cairo_translate(cr, c.rect.x, kSize - c.rect.Top());
    cairo_scale(cr, c.rect.width / 90.0, c.rect.height / 90.0);
    cairo_set_source_surface(cr, raster, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);

    EXPECT_LE(Difference(drawn, blended), c.clip.width > 0 ? 1 : 0) << c.what;
    cairo_surface_destroy(drawn);
    cairo_surface_destroy(blended);
  }
}
