// SPDX-License-Identifier: Apache-2.0
#include "engine/render/SpriteCache.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace {

// Turns asset paths into pixel rasters in three stages: `Load` parses a file into a `Source`,
// `Draw` renders that at one exact size without tint, and `Raster` multiplies a tint into a copy
// of the result. Finished rasters live in `rasters_` and untinted bases in `plains_`, while
// `sizes_` records which sizes each path and tint has used, so `KeepSize` can drop the oldest from
// `rasters_`. The surfaces `Raster` returns belong to the cache, not to the caller.
uint32_t PackRgb(Color c) {
  auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return (b(c.r) << 16) | (b(c.g) << 8) | b(c.b);
}

struct PngReader {
  const std::string* bytes;
  size_t at = 0;
};

// Cairo needs exactly `length` bytes per call, so a remainder that is too short is an error rather
// than a partial read; `at` carries the position from one call to the next.
cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes->data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// At most one of `svg` and `png` is set; with `failed` both stay null.
struct SpriteCache::Source {
  RsvgHandle* svg = nullptr;
  cairo_surface_t* png = nullptr;
  bool failed = false;
  ~Source() {
    if (svg) g_object_unref(svg);
    if (png) cairo_surface_destroy(png);
  }
};

SpriteCache::SpriteCache(const Files& files, Log& log, size_t budgetBytes)
    : files_(files), log_(log), rasters_(budgetBytes), plains_(budgetBytes / 16) {}

// Defined here because destroying the map's `unique_ptr` values needs the complete `Source`, which
// the header only declares.
SpriteCache::~SpriteCache() = default;

SpriteCache::Source* SpriteCache::Load(std::string_view path) {
  if (auto it = sources_.find(path); it != sources_.end()) return it->second.get();
  auto source = std::make_unique<Source>();
  AssetRead read = files_.ReadAsset(std::string(path));
  // The match is case-sensitive, and every other name is decoded as PNG.
  const bool svg = path.size() > 4 && path.substr(path.size() - 4) == ".svg";
  if (!read.ok) {
    log_.Write("Cannot load sprite " + std::string(path) + ": " + read.error);
    source->failed = true;
  } else if (svg) {
    GError* error = nullptr;
    source->svg =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(read.bytes.data()), read.bytes.size(), &error);
    if (!source->svg) {
      log_.Write("Cannot read SVG sprite " + std::string(path) + ": " + (error ? error->message : "unknown error"));
      if (error) g_error_free(error);
      source->failed = true;
    }
  } else {
    PngReader reader{&read.bytes};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
      log_.Write("Cannot read PNG sprite " + std::string(path));
      // On failure Cairo returns an error surface rather than null, hence the status check.
      cairo_surface_destroy(png);
      source->failed = true;
    } else {
      source->png = png;
    }
  }
  Source* raw = source.get();
  // Failed sources are kept too, so a bad path is neither read nor logged again.
  sources_.emplace(std::string(path), std::move(source));
  return raw;
}

void SpriteCache::KeepSize(std::string_view path, int width, int height, uint32_t rgb) {
  if (sizes_.size() > 1024) sizes_.clear();  // only bookkeeping: the rasters stay
  auto& sizes = sizes_[{std::string(path), rgb}];
  const std::pair<int, int> size{width, height};
  if (auto it = std::find(sizes.begin(), sizes.end(), size); it != sizes.end()) {
    // Moves the size to the back and keeps the order of the rest: A, B, C with A used becomes B,
    // C, A.
    std::rotate(it, it + 1, sizes.end());
    return;
  }
  if (sizes.size() >= kSizesPerSprite) {
    // The budget may already have evicted this raster; `Erase` then does nothing.
    rasters_.Erase({std::string(path), sizes.front().first, sizes.front().second, rgb});
    sizes.erase(sizes.begin());
  }
  sizes.push_back(size);
}

cairo_surface_t* SpriteCache::Raster(std::string_view path, int width, int height, Color tint) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) return nullptr;
  // The tint's alpha is ignored, and tints that round to the same 8-bit channels share one raster:
  // 0.5 becomes 128.
  const uint32_t rgb = PackRgb(tint);
  auto key = std::make_tuple(std::string(path), width, height, rgb);
  if (cairo_surface_t* kept = rasters_.Find(key)) {
    KeepSize(path, width, height, rgb);
    return kept;
  }
  Source* source = Load(path);
  if (!source || source->failed) return nullptr;
  KeepSize(path, width, height, rgb);
  if (rgb == 0xFFFFFF) {
    // Made before for a tint: now shown as it is, it is kept with the others.
    if (cairo_surface_t* plain = plains_.Find(key)) {
      // `Erase` drops the cache's reference, so this extra one keeps the surface alive until
      // `Insert` takes it over.
      cairo_surface_reference(plain);
      plains_.Erase(key);
      return rasters_.Insert(std::move(key), plain);
    }
    return rasters_.Insert(std::move(key), Draw(*source, width, height));
  }

  // A tint multiplies the colour channels of the plain raster (premultiplied values stay
  // valid since each only shrinks): a button's colour fade takes a copy each step, not a new
  // drawing of the picture.
  auto plainKey = std::make_tuple(std::string(path), width, height, 0xFFFFFFu);
  // `plain` is borrowed from one of the two caches.
  cairo_surface_t* plain = rasters_.Find(plainKey);
  if (!plain) plain = plains_.Find(plainKey);
  if (!plain) plain = plains_.Insert(std::move(plainKey), Draw(*source, width, height));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_flush(plain);
  const unsigned char* from = cairo_image_surface_get_data(plain);
  const int fromStride = cairo_image_surface_get_stride(plain);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const uint32_t tr = (rgb >> 16) & 0xFF, tg = (rgb >> 8) & 0xFF, tb = rgb & 0xFF;
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const uint32_t*>(from + y * fromStride);
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = in[x];
      // Division truncates, so a channel never grows past its alpha: 200 under a tint of 128 gives
      // 25600 / 255 = 100.
      const uint32_t r = ((p >> 16) & 0xFF) * tr / 255, g = ((p >> 8) & 0xFF) * tg / 255, b = (p & 0xFF) * tb / 255;
      row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface);
  // Inserting can evict `plain` from `rasters_`, so it must come after the last read of its
  // pixels.
  return rasters_.Insert(std::move(key), surface);
}

namespace {
// Only the key's address identifies the attached data.
const cairo_user_data_key_t kOpaqueRowsKey{};
}  // namespace

std::pair<int, int> SpriteCache::OpaqueRows(cairo_surface_t* raster) {
  if (!raster || cairo_image_surface_get_format(raster) != CAIRO_FORMAT_ARGB32) return {0, 0};
  // The result lives on the surface itself, so it assumes the pixels no longer change after the
  // first call.
  if (const auto* kept = static_cast<const std::pair<int, int>*>(cairo_surface_get_user_data(raster, &kOpaqueRowsKey)))
    return *kept;
  cairo_surface_flush(raster);
  const int width = cairo_image_surface_get_width(raster), height = cairo_image_surface_get_height(raster);
  const int stride = cairo_image_surface_get_stride(raster);
  const unsigned char* data = cairo_image_surface_get_data(raster);
  const auto opaque = [&](int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
    return true;
  };
  // The longest run of such rows.
  std::pair<int, int> best{0, 0};
  for (int y = 0; y < height;) {
    if (!opaque(y)) {
      ++y;
      continue;
    }
    int end = y + 1;
    while (end < height && opaque(end)) ++end;
    // Strictly longer, so the first of equal runs wins: opaque rows 2 to 4 and 7 to 8 give {2, 5}.
    if (end - y > best.second - best.first) best = {y, end};
    y = end;
  }
  auto* kept = new std::pair<int, int>(best);
  // On success Cairo owns `kept` and deletes it with the surface.
  if (cairo_surface_set_user_data(raster, &kOpaqueRowsKey, kept,
                                  [](void* p) { delete static_cast<std::pair<int, int>*>(p); }) != CAIRO_STATUS_SUCCESS)
    delete kept;
  return best;
}

cairo_surface_t* SpriteCache::Draw(Source& source, int width, int height) {
  ++rasterised_;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  if (source.svg) {
    RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(source.svg, cr, &viewport, &error);
    if (error) g_error_free(error);
  } else {
    const int pw = cairo_image_surface_get_width(source.png);
    const int ph = cairo_image_surface_get_height(source.png);
    // Each axis scales separately, so a 64 by 64 picture drawn at 32 by 64 is squeezed to half its
    // width. The scale must precede setting the source, which is fixed to the transformation in
    // force at that moment.
    cairo_scale(cr, static_cast<double>(width) / pw, static_cast<double>(height) / ph);
    cairo_set_source_surface(cr, source.png, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}
