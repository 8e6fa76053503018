// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SurfaceCache.h"

class Files;
class Log;

// Sprites from the asset folder: SVG through librsvg, PNG through Cairo. Each file is read
// once; each (size, tint) is rasterised once and kept while the rasters fit the byte budget,
// the least recently drawn given up first. A sprite in one tint keeps at most
// `kSizesPerSprite` sizes, so one that grows and shrinks frame by frame gives up its own older
// sizes rather than every other sprite's raster. A tint is applied to a copy of the untinted
// raster, so a colour fade draws the picture once.
class SpriteCache {
 public:
  static constexpr size_t kDefaultBudget = 12u << 20;
  static constexpr size_t kSizesPerSprite = 6;

  SpriteCache(const Files& files, Log& log, size_t budgetBytes = kDefaultBudget);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // A premultiplied ARGB32 raster of that many pixels, with its colour multiplied by the
  // tint's rgb; null when the sprite cannot be loaded (logged once). Valid until the next call.
  cairo_surface_t* Raster(std::string_view path, int width, int height, Color tint);
  // The rows [first, second) of a raster that are opaque across its whole width (an empty
  // range when none are), worked out once per raster.
  static std::pair<int, int> OpaqueRows(cairo_surface_t* raster);
  size_t RasterCount() const { return rasters_.Count(); }
  size_t RasterBytes() const { return rasters_.Bytes(); }
  // How many rasters were made since the cache was made.
  uint64_t Rasterised() const { return rasterised_; }

 private:
  struct Source;
  Source* Load(std::string_view path);
  // The picture drawn at that size, untinted (the caller owns it).
  cairo_surface_t* Draw(Source& source, int width, int height);

  const Files& files_;
  Log& log_;
  std::map<std::string, std::unique_ptr<Source>, std::less<>> sources_;
  void KeepSize(std::string_view path, int width, int height, uint32_t rgb);

  SurfaceCache<std::tuple<std::string, int, int, uint32_t>> rasters_;
  // The untinted rasters tinted copies are made from, when the sprite is not also shown
  // untinted at that size; kept apart, within a sixteenth more of the budget.
  SurfaceCache<std::tuple<std::string, int, int, uint32_t>> plains_;
  // Per (path, tint) the sizes rasterised, the most recently drawn last.
  std::map<std::pair<std::string, uint32_t>, std::vector<std::pair<int, int>>> sizes_;
  uint64_t rasterised_ = 0;
};
