// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cairo.h>

#include <cstdint>
#include <tuple>

#include "engine/render/Canvas.h"
#include "engine/render/SurfaceCache.h"

// Shadow images: the alpha of a soft shadow under a rounded rectangle, drawn once per
// (size, corner radius, blur, alpha, pixel density, position within a pixel) and kept in a
// bounded cache. The image's pixel (0, 0) lies `Margin()` pixels, less the phase, left of and
// above the rectangle's top-left corner. Long sides are drawn once for cards of every length
// and widened, so a new card size costs a copy rather than a drawing.
class ShadowCache {
 public:
  static constexpr size_t kDefaultBudget = 8u << 20;

  // The short drawings long shadows are widened from are kept apart, within an eighth of the
  // budget, so the widened images never push out what every card of a style shares.
  explicit ShadowCache(size_t budgetBytes = kDefaultBudget)
      : images_(budgetBytes - budgetBytes / 8), parts_(budgetBytes / 8) {}

  // An A8 image for a rectangle of that size in canvas units at `density` pixels per unit, drawn
  // at the alpha `ImageAlpha(alpha)`, so a fading shadow reuses one image; null when it would
  // be empty or unreasonably large.
  // `phaseX`/`phaseY` (0..1, kept in halves) place the rectangle within its first pixel.
  cairo_surface_t* Image(float width, float height, float cornerRadius, float blur, float alpha, float density,
                         float phaseX = 0.0f, float phaseY = 0.0f);
  // The same image's band outside a rectangle well inside the shape, as four strips (top,
  // bottom, left, right) placed in the image's pixels, for a shape drawn opaquely over its
  // shadow, `shift` pixels above it: a large card's band is a small part of its image, and is
  // made without the rest. False when the image is under a megabyte, has no such rectangle or would be
  // unreasonably large.
  struct Band {
    cairo_surface_t* strips[4] = {};
    int x[4] = {}, y[4] = {};
    // What the strips leave out, in the image's pixels: [left, right) x [top, bottom).
    int holeLeft = 0, holeTop = 0, holeRight = 0, holeBottom = 0;
  };
  bool Outline(float width, float height, float cornerRadius, float blur, float alpha, float density, float phaseX,
               float phaseY, float shift, Band& band);
  // A pixel fraction as the image is drawn for it: 0, 0.5 or 1.
  static float Phase(float fraction);
  // Alphas are kept in 64 steps, rounded up; the image is painted at alpha / ImageAlpha(alpha).
  static float ImageAlpha(float alpha);
  // How far the shadow reaches past the rectangle, in pixels, on each side.
  static int Margin(float blur, float density);

  size_t Count() const { return images_.Count() + parts_.Count(); }
  size_t Bytes() const { return images_.Bytes() + parts_.Bytes(); }
  // How many images were drawn layer by layer (not widened from another) so far.
  uint64_t Drawn() const { return drawn_; }

  // The stacked layers the image is made of, drawn into any context whose user space is in
  // canvas units with y down, for a rectangle with its top-left at (x, y).
  static void DrawLayers(cairo_t* cr, double x, double y, double width, double height, float cornerRadius, float blur,
                         Color color);

 private:
  // The last field tells the whole image (0) from its band's strips (1 to 4, and the shape's shift).
  using Key = std::tuple<int, int, int, int, int, int, int, int, int>;
  static Key MakeKey(float width, float height, float cornerRadius, float blur, float alpha, float density,
                     float phaseX, float phaseY, int piece = 0);
  // Where a long side's alike columns (rows) are: `split` is repeated `extra` more times.
  struct Split {
    int splitX = 0, extraX = 0, splitY = 0, extraY = 0;
  };
  static Split SplitFor(float width, float height, float cornerRadius, float blur, float density, float phaseX,
                        float phaseY);
  // The short drawing an image with that split is widened from (kept in `parts_`).
  cairo_surface_t* Part(float width, float height, float cornerRadius, float blur, float alpha, float density,
                        float phaseX, float phaseY, const Split& split);
  // The image drawn layer by layer (the caller owns it).
  cairo_surface_t* Draw(float width, float height, float cornerRadius, float blur, float alpha, float density,
                        float phaseX, float phaseY);
  // The pixels [x0, x0 + width) x [y0, y0 + height) of `part` widened by `split`: its column
  // `splitX` repeated `extraX` more times and its row `splitY` `extraY` more times (the
  // caller owns the result).
  static cairo_surface_t* Widen(cairo_surface_t* part, const Split& split, int x0, int y0, int width, int height);
  SurfaceCache<Key> images_;
  SurfaceCache<Key> parts_;
  uint64_t drawn_ = 0;
};
