#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Color.h"

class Files;
class Log;

// Sprites from the asset folder: SVG through librsvg, PNG through Cairo. Each file is read
// once; each (size, tint) is rasterised once and kept.
class SpriteCache {
 public:
  SpriteCache(const Files& files, Log& log);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // A premultiplied ARGB32 raster of that many pixels, with its colour multiplied by the
  // tint's rgb; null when the sprite cannot be loaded (logged once).
  cairo_surface_t* Raster(std::string_view path, int width, int height, Color tint);
  size_t RasterCount() const { return rasters_.size(); }

 private:
  struct Source;
  Source* Load(std::string_view path);

  const Files& files_;
  Log& log_;
  std::map<std::string, std::unique_ptr<Source>, std::less<>> sources_;
  std::map<std::tuple<std::string, int, int, uint32_t>, cairo_surface_t*> rasters_;
};
