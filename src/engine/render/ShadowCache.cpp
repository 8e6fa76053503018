// SPDX-License-Identifier: Apache-2.0
#include "engine/render/ShadowCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/RoundedPath.h"

namespace {
// Stacked rounded rectangles, growing across the blur width, approximate a gaussian edge.
constexpr int kLayers = 6;
// Equals the growth the loops give the last layer, (5 + 0.5) / 6 - 0.5 = 0.4167. `Margin` leaves
// room by it, so it has to follow any change to that formula.
constexpr float kMaxGrow = 0.5f - 0.5f / kLayers;  // of the blur, outermost layer

int Quantised(float v, float steps) { return static_cast<int>(std::lround(v * steps)); }
// The key's last field for strip `i` of a band whose shape lies `shift` pixels above its shadow.
int Piece(int i, float shift) { return i + 1 + 8 * Quantised(shift, 4); }
}  // namespace

// Draws straight onto `cr` and keeps no image. `Draw` repeats the same growth, radius and layer
// strength, so the two have to change together to look alike.
void ShadowCache::DrawLayers(cairo_t* cr, double x, double y, double width, double height, float cornerRadius,
                             float blur, Color color) {
  blur = std::max(blur, 1.0f);
  // Each layer lets 1 - layer through, so the middle under all six ends at 1 - (1 - layer)^6:
  // 0.255 for an alpha of 0.25, and 0.721 for 1.
  const double layer = color.a / kLayers * 1.15;
  for (int i = 0; i < kLayers; ++i) {
    const double grow = blur * ((i + 0.5) / kLayers - 0.5);
    const double w = width + 2 * grow, h = height + 2 * grow;
    if (w <= 0.0 || h <= 0.0) continue;
    RoundedPath(cr, x - grow, y - grow, w, h, cornerRadius + grow);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, layer);
    cairo_fill(cr);
  }
}

// Rounds up to 64ths so that near strengths share an image: 0.3 becomes 20 / 64 = 0.3125. The 1e-3
// keeps float error from lifting a value already on a step.
float ShadowCache::ImageAlpha(float alpha) {
  return std::clamp(std::ceil(alpha * 64.0f - 1e-3f) / 64.0f, 1.0f / 64.0f, 1.0f);
}

// Room in device pixels for the outermost layer and its soft edge. Blur 20 at density 1.5 reaches
// 12.5 pixels out, which makes 13 + 2 = 15.
int ShadowCache::Margin(float blur, float density) {
  return static_cast<int>(std::ceil(std::max(blur, 1.0f) * kMaxGrow * density)) + 2;
}

// Gives 0, 0.5 or 1 and does not wrap: 0.8 becomes 1, a whole pixel further on, for which the
// images have one spare column and row.
float ShadowCache::Phase(float fraction) { return std::clamp(std::round(fraction * 2.0f) / 2.0f, 0.0f, 1.0f); }

// Alpha and phases have to come through `ImageAlpha` and `Phase` first, whose steps match the 64
// and 2 here. Colour has no field, since the images hold coverage alone.
ShadowCache::Key ShadowCache::MakeKey(float width, float height, float cornerRadius, float blur, float alpha,
                                      float density, float phaseX, float phaseY, int piece) {
  return {Quantised(width * density, 4), Quantised(height * density, 4), Quantised(cornerRadius * density, 4),
          Quantised(blur * density, 4),  Quantised(alpha, 64),           Quantised(density, 1000),
          Quantised(phaseX, 2),          Quantised(phaseY, 2),           piece};
}

// Finds the column and row to repeat and how many copies to leave out. A side too short for this
// keeps its default extra, which callers test as 0.
ShadowCache::Split ShadowCache::SplitFor(float width, float height, float cornerRadius, float blur, float density,
                                         float phaseX, float phaseY) {
  // Along a straight side every column (row) of the shadow is the same: past the corner's
  // curve, and on one side of the fully covered middle's edge. A long side is drawn short and
  // one of those columns repeated, so cards of many sizes share the drawing.
  const int margin = Margin(blur, density);
  const double smallest = std::max(blur, 1.0f) * (0.5 / kLayers - 0.5);
  // At the diagonal a round corner lies 0.293 of its radius in from both sides, so 0.3 clears it.
  // Blur 10, radius 8 and density 1 give 4.17 + 1.15 + 1 = 6.32 pixels.
  const double inset = (-smallest + 0.3 * std::max(0.0, cornerRadius + smallest)) * density + 1.0;
  const double curve = std::clamp(cornerRadius, 0.0f, std::min(width, height) / 2.0f) * density;
  // With those values, width 200 and phase 0, the shape runs from 7 to 207: `first` is 16, `last`
  // 196, the split 18 and the extra 176. The short drawing is 24 wide, and its split sits in the
  // middle of its alike columns, 16 to 20.
  auto alike = [&](float length, float phase, int& split, int& extra) {
    const double start = margin + phase, end = start + length * density;
    const int first =
        std::max(static_cast<int>(std::ceil(start + curve)) + 1, static_cast<int>(std::ceil(start + inset)));
    const int last = std::min(static_cast<int>(std::floor(end - curve)), static_cast<int>(std::floor(end - inset))) - 3;
    if (last - first < 16) return;
    split = first + 2;
    extra = last - first - 4;
  };
  Split s;
  alike(width, phaseX, s.splitX, s.extraX);
  alike(height, phaseY, s.splitY, s.extraY);
  return s;
}

// Expects alpha and phases already rounded, and a density above 0 because it divides by it.
cairo_surface_t* ShadowCache::Part(float width, float height, float cornerRadius, float blur, float alpha,
                                   float density, float phaseX, float phaseY, const Split& split) {
  // Whole device pixels are taken out, so the far edge keeps its place within a pixel. Widths 200
  // and 300 in the example both come to 24 and share one part.
  const float shortWidth = width - static_cast<float>(split.extraX) / density;
  const float shortHeight = height - static_cast<float>(split.extraY) / density;
  const Key shortKey = MakeKey(shortWidth, shortHeight, cornerRadius, blur, alpha, density, phaseX, phaseY);
  if (cairo_surface_t* part = parts_.Find(shortKey)) return part;
  return parts_.Insert(shortKey, Draw(shortWidth, shortHeight, cornerRadius, blur, alpha, density, phaseX, phaseY));
}

namespace {
// Applies `Draw`'s size formula in floats, so an oversized value is caught before it is cast to
// int.
bool TooLarge(float width, float height, float density, int margin) {
  return std::ceil(width * density) + 2 * margin + 1 > 8192 || std::ceil(height * density) + 2 * margin + 1 > 8192;
}
}  // namespace

// Null for an empty or invisible shadow and for one over 8192 pixels on a side, so callers have to
// check. The result is drawn whole only when neither side can be split.
cairo_surface_t* ShadowCache::Image(float width, float height, float cornerRadius, float blur, float alpha,
                                    float density, float phaseX, float phaseY) {
  if (width <= 0.0f || height <= 0.0f || alpha <= 0.0f || density <= 0.0f) return nullptr;
  alpha = ImageAlpha(alpha);
  phaseX = Phase(phaseX);
  phaseY = Phase(phaseY);
  const Key key = MakeKey(width, height, cornerRadius, blur, alpha, density, phaseX, phaseY);
  if (cairo_surface_t* found = images_.Find(key)) return found;
  if (TooLarge(width, height, density, Margin(blur, density))) return nullptr;
  const Split split = SplitFor(width, height, cornerRadius, blur, density, phaseX, phaseY);
  if (split.extraX == 0 && split.extraY == 0)
    return images_.Insert(key, Draw(width, height, cornerRadius, blur, alpha, density, phaseX, phaseY));
  cairo_surface_t* part = Part(width, height, cornerRadius, blur, alpha, density, phaseX, phaseY, split);
  return images_.Insert(key, Widen(part, split, 0, 0, cairo_image_surface_get_width(part) + split.extraX,
                                   cairo_image_surface_get_height(part) + split.extraY));
}

// Makes a large shadow as four strips round a hole under the opaque shape, without building the
// whole image. After false the band may be half filled and is not to be drawn.
bool ShadowCache::Outline(float width, float height, float cornerRadius, float blur, float alpha, float density,
                          float phaseX, float phaseY, float shift, Band& band) {
  // Below this an image is cheap enough to make whole (a list's rows), and one drawing of it
  // beats four.
  constexpr double kSmallestBytes = 1 << 20;
  if (width <= 0.0f || height <= 0.0f || alpha <= 0.0f || density <= 0.0f) return false;
  const int margin = Margin(blur, density);
  if (TooLarge(width, height, density, margin)) return false;
  const int w = static_cast<int>(std::ceil(width * density)) + 2 * margin + 1;
  const int h = static_cast<int>(std::ceil(height * density)) + 2 * margin + 1;
  if (static_cast<double>(w) * h < kSmallestBytes) return false;
  alpha = ImageAlpha(alpha);
  phaseX = Phase(phaseX);
  phaseY = Phase(phaseY);
  const Split split = SplitFor(width, height, cornerRadius, blur, density, phaseX, phaseY);
  if (split.extraX == 0 && split.extraY == 0) return false;
  // The rectangle the canvas leaves out under the opaque shape (`shift` pixels above its
  // shadow), taken a little smaller so that it holds wherever within its half pixel the shape lies.
  const double inset = std::min(cornerRadius * density * 0.3, std::min(width, height) * density / 2.0) + 1.0;
  // For 1200 by 1000 at blur 10, radius 8, density 1 and shift 4, the hole spans 13 to 1201 across
  // and 9 to 997 down. The strips hold about 59,000 of 1.23 million pixels.
  band.holeLeft = margin + static_cast<int>(std::ceil(inset)) + 2;
  band.holeTop = margin + static_cast<int>(std::ceil(inset - shift)) + 2;
  band.holeRight = margin + static_cast<int>(std::floor(width * density - inset)) - 2;
  band.holeBottom = margin + static_cast<int>(std::floor(height * density - inset - shift)) - 2;
  // A large shift can push the hole past the top or bottom, while each strip needs at least one
  // pixel.
  if (band.holeRight - band.holeLeft < 32 || band.holeBottom - band.holeTop < 32 || band.holeTop < 1 ||
      band.holeBottom > h - 1 || band.holeRight > w - 1)
    return false;
  // Top and bottom take the full width, left and right only the rows between, so no pixel is
  // covered twice.
  const int x[4] = {0, 0, 0, band.holeRight}, y[4] = {0, band.holeBottom, band.holeTop, band.holeTop};
  const int sw[4] = {w, w, band.holeLeft, w - band.holeRight};
  const int sh[4] = {band.holeTop, h - band.holeBottom, band.holeBottom - band.holeTop, band.holeBottom - band.holeTop};
  cairo_surface_t* part = nullptr;
  for (int i = 0; i < 4; ++i) {
    band.x[i] = x[i];
    band.y[i] = y[i];
    const Key key = MakeKey(width, height, cornerRadius, blur, alpha, density, phaseX, phaseY, Piece(i, shift));
    band.strips[i] = images_.Find(key);
    if (band.strips[i]) continue;
    if (!part) part = Part(width, height, cornerRadius, blur, alpha, density, phaseX, phaseY, split);
    band.strips[i] = images_.Insert(key, Widen(part, split, x[i], y[i], sw[i], sh[i]));
  }
  // A strip found above may have made room for one inserted after it.
  for (int i = 0; i < 4; ++i) {
    band.strips[i] =
        images_.Find(MakeKey(width, height, cornerRadius, blur, alpha, density, phaseX, phaseY, Piece(i, shift)));
    if (!band.strips[i]) return false;
  }
  return true;
}

// Copies a window, given in full-size coordinates, out of the short part. It has to lie within the
// part's size plus the extra, or the copy reads past the pixels.
cairo_surface_t* ShadowCache::Widen(cairo_surface_t* part, const Split& split, int x0, int y0, int width, int height) {
  const int sstride = cairo_image_surface_get_stride(part);
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  const int stride = cairo_image_surface_get_stride(image);
  cairo_surface_flush(part);
  const unsigned char* from = cairo_image_surface_get_data(part);
  unsigned char* to = cairo_image_surface_get_data(image);
  const int end = x0 + width;
  for (int y = y0; y < y0 + height; ++y) {
    // With split 18 and extra 176, rows 18 to 194 read row 18 and row 195 reads 19.
    const int sy = y <= split.splitY || split.extraY <= 0 ? y
                   : y <= split.splitY + split.extraY     ? split.splitY
                                                          : y - split.extraY;
    const unsigned char* src = from + static_cast<size_t>(sy) * sstride;
    unsigned char* out = to + static_cast<size_t>(y - y0) * stride;
    if (split.extraX <= 0) {
      std::memcpy(out, src + x0, static_cast<size_t>(width));
      continue;
    }
    // The columns up to the split as they are, the split's repeated, the rest shifted.
    int x = x0;
    // A window may begin past either run: the right strip in the 1200 wide example starts at 1201,
    // beyond b = 1195, and copies straight from part column 1201 - 1176 = 25.
    const int a = std::min(end, split.splitX + 1), b = std::min(end, split.splitX + split.extraX + 1);
    if (x < a) {
      std::memcpy(out, src + x, static_cast<size_t>(a - x));
      out += a - x;
      x = a;
    }
    if (x < b) {
      std::memset(out, src[split.splitX], static_cast<size_t>(b - x));
      out += b - x;
      x = b;
    }
    if (x < end) std::memcpy(out, src + x - split.extraX, static_cast<size_t>(end - x));
  }
  cairo_surface_mark_dirty(image);
  return image;
}

cairo_surface_t* ShadowCache::Draw(float width, float height, float cornerRadius, float blur, float alpha,
                                   float density, float phaseX, float phaseY) {
  ++drawn_;
  const int margin = Margin(blur, density);
  const int pw = static_cast<int>(std::ceil(width * density)) + 2 * margin + 1;
  const int ph = static_cast<int>(std::ceil(height * density)) + 2 * margin + 1;
  // Each layer's coverage is drawn alone and the layers are combined in floating point, so
  // the image is as exact as one rounding allows.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A8, pw, ph);
  cairo_surface_t* coverage = cairo_image_surface_create(CAIRO_FORMAT_A8, pw, ph);
  const int stride = cairo_image_surface_get_stride(image);
  const float layer = alpha / kLayers * 1.15f;
  blur = std::max(blur, 1.0f);
  // Well inside the smallest layer every layer covers fully: one value. Only the band around
  // it is worked out pixel by pixel.
  const double smallest = blur * (0.5 / kLayers - 0.5);
  const double inset = -smallest + 0.3 * std::max(0.0, cornerRadius + smallest) + 1.0 / density;
  int ix0 = static_cast<int>(std::ceil(margin + phaseX + inset * density));
  int iy0 = static_cast<int>(std::ceil(margin + phaseY + inset * density));
  int ix1 = static_cast<int>(std::floor(margin + phaseX + (width - inset) * density));
  int iy1 = static_cast<int>(std::floor(margin + phaseY + (height - inset) * density));
  if (ix1 <= ix0 || iy1 <= iy0) ix0 = ix1 = iy0 = iy1 = 0;
  // Visits the pixels outside the middle, or the whole image when there is none. Both passes need
  // it: `clear` stays 1 in the middle and would come out as no shadow.
  auto band = [&](int y, auto&& visit) {
    if (y >= iy0 && y < iy1) {
      for (int x = 0; x < ix0; ++x) visit(x);
      for (int x = ix1; x < pw; ++x) visit(x);
    } else {
      for (int x = 0; x < pw; ++x) visit(x);
    }
  };
  std::vector<float> clear(static_cast<size_t>(pw) * ph, 1.0f);  // light let through
  for (int i = 0; i < kLayers; ++i) {
    const double grow = blur * ((i + 0.5) / kLayers - 0.5);
    const double w = width + 2 * grow, h = height + 2 * grow;
    if (w <= 0.0 || h <= 0.0) continue;
    cairo_t* cr = cairo_create(coverage);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Translated before scaling, so margin and phase count device pixels while the path is in
    // units.
    cairo_translate(cr, margin + phaseX, margin + phaseY);
    cairo_scale(cr, density, density);
    RoundedPath(cr, -grow, -grow, w, h, cornerRadius + grow);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(coverage);
    const unsigned char* c = cairo_image_surface_get_data(coverage);
    const float perUnit = layer / 255.0f;
    for (int y = 0; y < ph; ++y) {
      float* row = clear.data() + static_cast<size_t>(y) * pw;
      const unsigned char* cov = c + static_cast<size_t>(y) * stride;
      band(y, [&](int x) { row[x] *= 1.0f - perUnit * cov[x]; });
    }
  }
  cairo_surface_destroy(coverage);
  unsigned char* out = cairo_image_surface_get_data(image);
  // What six fully covering layers come to, 65 for alpha 0.25. A middle exists only when the
  // innermost layer has a positive size, so no layer was skipped.
  const auto inside =
      static_cast<unsigned char>((1.0f - std::pow(1.0f - layer, static_cast<float>(kLayers))) * 255.0f + 0.5f);
  for (int y = 0; y < ph; ++y) {
    const float* row = clear.data() + static_cast<size_t>(y) * pw;
    unsigned char* o = out + static_cast<size_t>(y) * stride;
    if (y >= iy0 && y < iy1) std::memset(o + ix0, inside, static_cast<size_t>(ix1 - ix0));
    band(y, [&](int x) { o[x] = static_cast<unsigned char>((1.0f - row[x]) * 255.0f + 0.5f); });
  }
  cairo_surface_mark_dirty(image);
  return image;
}
