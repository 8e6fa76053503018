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
  using Key = std::tuple<int, int, int, int, int, int, int, int>;
  static Key MakeKey(float width, float height, float cornerRadius, float blur, float alpha, float density,
                     float phaseX, float phaseY);
  // The image drawn layer by layer (the caller owns it).
  cairo_surface_t* Draw(float width, float height, float cornerRadius, float blur, float alpha, float density,
                        float phaseX, float phaseY);
  // `part` with its column `splitX` repeated `extraX` more times and its row `splitY`
  // `extraY` more times (the caller owns the result).
  static cairo_surface_t* Widen(cairo_surface_t* part, int splitX, int extraX, int splitY, int extraY);
  SurfaceCache<Key> images_;
  SurfaceCache<Key> parts_;
  uint64_t drawn_ = 0;
};
