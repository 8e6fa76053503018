// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DiskFiles.h"
#include "engine/platform/RecordingLog.h"
#include "engine/render/SpriteCache.h"

namespace {

// Checks a cache that turns picture files into cairo surfaces, each made for one path, size and
// tint. Each test writes its own PNG and SVG through SpriteAssets, reads them back through
// DiskFiles and asks SpriteCache for rasters. Equal pointers show that a raster was reused, the
// counters show how much was made or kept, and PixelAt shows that the picture is right.
// SpriteAssets is declared first in each test, so its folder is removed last.
uint32_t PixelAt(cairo_surface_t* s, int x, int y) {
  // Cairo requires a flush before a surface's memory is read directly, or pending drawing could be
  // missed.
  cairo_surface_flush(s);
  // Rows are stepped by the stride, which is in bytes and may be more than four times the width.
  // Read as one word, a pixel has alpha in its top byte, then red, green and blue.
  return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) +
                                            x * 4);
}

// An asset folder with a 4x4 red PNG and a half-blue SVG.
struct SpriteAssets {
  SpriteAssets() {
    std::filesystem::create_directories(folder / "sprites");
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(png);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(png, (folder / "sprites/red.png").c_str());
    cairo_surface_destroy(png);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test reads it. The bar covers 5 of 10 units: at 100 pixels wide, columns 0 to 49 are blue
    // and the rest is clear.
    std::ofstream(folder / "sprites/half.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="5" height="10" fill="#0000FF"/></svg>)";
  }
  ~SpriteAssets() { std::filesystem::remove_all(folder); }
  // One folder per process: the tests of this file run side by side, and each removes its own.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pebblory-sprite-test-" + std::to_string(::getpid()));
};

TEST(SpriteCacheTest, RasterisesEachSizeAndTintOnce) {
  SpriteAssets assets;
  DiskFiles files = DiskFiles::ForFolders((assets.folder / "data").string(), assets.folder.string());
  RecordingLog log;
  SpriteCache cache(files, log);

  cairo_surface_t* red = cache.Raster("sprites/red.png", 40, 20, Color{1, 1, 1, 1});
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(cairo_image_surface_get_width(red), 40);
  EXPECT_EQ(PixelAt(red, 20, 10), 0xFFFF0000u);
  EXPECT_EQ(cache.Raster("sprites/red.png", 40, 20, Color{1, 1, 1, 0.5f}), red);  // alpha is applied when drawn
  EXPECT_EQ(cache.RasterCount(), 1u);

  cairo_surface_t* svg = cache.Raster("sprites/half.svg", 100, 100, Color{1, 1, 1, 1});
  ASSERT_NE(svg, nullptr);
  EXPECT_EQ(PixelAt(svg, 20, 50), 0xFF0000FFu);
  EXPECT_EQ(PixelAt(svg, 80, 50) >> 24, 0u);  // transparent where the drawing is not
  cairo_surface_t* dark = cache.Raster("sprites/half.svg", 100, 100, Color{0.5f, 0.5f, 0.5f, 1});
  EXPECT_NE(dark, svg);
  // Half of 255 is 127.5, kept as 128, or 0x80.
  EXPECT_EQ(PixelAt(dark, 20, 50) & 0xFF, 0x80u);
  EXPECT_NE(cache.Raster("sprites/half.svg", 50, 50, Color{1, 1, 1, 1}), svg);
  // One red raster and three of the SVG: white at 100, grey at 100 and white at 50. The
  // half-transparent request added none.
  EXPECT_EQ(cache.RasterCount(), 4u);

  EXPECT_EQ(cache.Raster("sprites/missing.svg", 10, 10, Color{}), nullptr);
  EXPECT_EQ(cache.Raster("sprites/missing.svg", 12, 12, Color{}), nullptr);
  // Two sizes of the same missing file leave one log line, so the failure is remembered by path.
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(SpriteCacheTest, AColourFadeDrawsThePictureOnceAndTintsCopiesOfIt) {
  SpriteAssets assets;
  DiskFiles files = DiskFiles::ForFolders((assets.folder / "data").string(), assets.folder.string());
  RecordingLog log;
  SpriteCache cache(files, log);
  // A pressed button's tint fading back to white, asked first in a tint.
  for (int step = 0; step <= 10; ++step) {
    // Runs from 0.85 to 1.0 in steps of 0.015, so nearly every request brings a new tint.
    const float v = 0.85f + 0.015f * static_cast<float>(step);
    cairo_surface_t* tinted = cache.Raster("sprites/half.svg", 100, 100, Color{v, v, 1.0f, 1});
    ASSERT_NE(tinted, nullptr);
    const uint32_t blue = PixelAt(tinted, 20, 50), clear = PixelAt(tinted, 80, 50);
    EXPECT_EQ(blue, 0xFF0000FFu) << step;  // the blue channel is kept whole, red and green are 0
    EXPECT_EQ(clear >> 24, 0u) << step;
  }
  cairo_surface_t* grey = cache.Raster("sprites/half.svg", 100, 100, Color{0.5f, 0.5f, 0.5f, 1});
  EXPECT_EQ(PixelAt(grey, 20, 50), 0xFF000080u);
  // Counts drawings of the SVG itself: twelve requests at one size needed one.
  EXPECT_EQ(cache.Rasterised(), 1u);
}

TEST(SpriteCacheTest, KeepsItsRastersWithinTheByteBudget) {
  SpriteAssets assets;
  DiskFiles files = DiskFiles::ForFolders((assets.folder / "data").string(), assets.folder.string());
  RecordingLog log;
  // Room for three 100x100 rasters of four bytes a pixel, 120,000 bytes.
  SpriteCache cache(files, log, 100 * 100 * 4 * 3);
  cairo_surface_t* first = cache.Raster("sprites/red.png", 100, 100, Color{1, 1, 1, 1});
  // These 21 sizes add up to about 550,000 bytes, so the cache has to give rasters up on the way.
  for (int size = 60; size <= 100; size += 2) cache.Raster("sprites/half.svg", size, size, Color{1, 1, 1, 1});
  EXPECT_LE(cache.RasterBytes(), 100u * 100u * 4u * 3u);
  // A raster given up is made again when it is drawn again.
  cairo_surface_t* again = cache.Raster("sprites/red.png", 100, 100, Color{1, 1, 1, 1});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(PixelAt(again, 50, 50), 0xFFFF0000u);
  (void)first;
}

}  // namespace

namespace {

TEST(SpriteCacheTest, ASpriteThatKeepsChangingSizeGivesUpOnlyItsOwnOlderSizes) {
  SpriteAssets assets;
  DiskFiles files = DiskFiles::ForFolders((assets.folder / "data").string(), assets.folder.string());
  RecordingLog log;
  SpriteCache cache(files, log);
  const Color white{1, 1, 1, 1};
  cairo_surface_t* red = cache.Raster("sprites/red.png", 40, 40, white);
  cairo_surface_t* blue = cache.Raster("sprites/half.svg", 30, 30, Color{0.5f, 0.5f, 1, 1});
  // A breathing picture: a new size every frame, one size drawn again and again in between.
  cairo_surface_t* still = cache.Raster("sprites/half.svg", 64, 64, white);
  for (int size = 100; size < 160; ++size) {
    cache.Raster("sprites/half.svg", size, size, white);
    // Asking for this size every round keeps it recently used, so the growing sizes must push out
    // one another instead.
    EXPECT_EQ(cache.Raster("sprites/half.svg", 64, 64, white), still) << size;
  }
  EXPECT_EQ(cache.Raster("sprites/red.png", 40, 40, white), red);
  EXPECT_EQ(cache.Raster("sprites/half.svg", 30, 30, Color{0.5f, 0.5f, 1, 1}), blue);
  // The two are the red raster and the tinted 30-pixel one; the untinted SVG sizes share the
  // per-sprite limit.
  EXPECT_LE(cache.RasterCount(), 2 + SpriteCache::kSizesPerSprite);
}

}  // namespace
