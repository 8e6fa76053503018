// SPDX-License-Identifier: Apache-2.0
#include "engine/render/CairoCanvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/render/RoundedPath.h"
#include "engine/render/ShadowCache.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SurfaceCache.h"
#include "engine/render/TextLayout.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// A rectangle of device pixels, [x0, x1) x [y0, y1), on whole pixels.
struct Box {
  double x0, y0, x1, y1;
};

// Adds to the path the pixels of `all` outside every box of `out`, as boxes that do not overlap.
void AddBoxesOutside(cairo_t* cr, const Box& all, const std::array<Box, 3>& out) {
  // The area is cut into strips at every box edge inside it, so within a strip a box either spans
  // the full height or is absent. There is room for the two outer edges and two for each of the
  // three boxes.
  std::array<double, 2 + 2 * 3> ys{all.y0, all.y1};
  size_t count = 2;
  for (const Box& o : out)
    for (double y : {o.y0, o.y1})
      if (y > all.y0 && y < all.y1) ys[count++] = y;
  // A handful of values: sorted in place, repeats dropped.
  for (size_t i = 1; i < count; ++i)
    for (size_t j = i; j > 0 && ys[j] < ys[j - 1]; --j) std::swap(ys[j], ys[j - 1]);
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i)
    if (kept == 0 || ys[i] != ys[kept - 1]) ys[kept++] = ys[i];
  count = kept;
  for (size_t i = 0; i + 1 < count; ++i) {
    const double top = ys[i], bottom = ys[i + 1];
    std::array<std::pair<double, double>, 3> spans;
    size_t n = 0;
    // An empty or inverted box never adds a span, because it fails one of these tests.
    for (const Box& o : out)
      if (o.y0 <= top && o.y1 >= bottom && o.x1 > o.x0) spans[n++] = {o.x0, o.x1};
    for (size_t a = 1; a < n; ++a)
      for (size_t j = a; j > 0 && spans[j].first < spans[j - 1].first; --j) std::swap(spans[j], spans[j - 1]);
    // Walks from left to right, painting the gaps between spans. With the area from 0 to 10 and
    // spans 2 to 5 and 4 to 7, it adds 0 to 2 and 7 to 10; the max below keeps x from moving back
    // when spans overlap.
    double x = all.x0;
    for (size_t k = 0; k < n && x < all.x1; ++k) {
      if (spans[k].first > x) cairo_rectangle(cr, x, top, std::min(spans[k].first, all.x1) - x, bottom - top);
      x = std::max(x, spans[k].second);
    }
    if (x < all.x1) cairo_rectangle(cr, x, top, all.x1 - x, bottom - top);
  }
}

WorldRect Intersect(const WorldRect& a, const WorldRect& b) {
  const float l = std::max(a.Left(), b.Left()), r = std::min(a.Right(), b.Right());
  const float bo = std::max(a.Bottom(), b.Bottom()), t = std::min(a.Top(), b.Top());
  // Rectangles that do not meet give a zero size instead of a negative one, and further
  // intersections keep it empty.
  return {l, bo, std::max(0.0f, r - l), std::max(0.0f, t - bo)};
}
}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr, Vec2 size, float density, SpriteCache& sprites, ShadowCache* shadows)
    : cr_(cr), size_(size), density_(density), sprites_(sprites), shadows_(shadows) {
  // This first entry stays for the life of the canvas, so clips_.back() can be read at any time.
  clips_.push_back({0.0f, 0.0f, size.x, size.y});
}

CairoCanvas::CairoCanvas(cairo_t* cr, Vec2 size, float density, SpriteCache& sprites, ShadowCache* shadows,
                         const WorldRect& area)
    : cr_(cr), size_(size), density_(density), sprites_(sprites), shadows_(shadows) {
  // Only the recorded bounds start as this area; Cairo's own clip is not set here.
  clips_.push_back(area);
}

void CairoCanvas::SetColor(Color c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void CairoCanvas::RoundedPath(const WorldRect& rect, float radius) {
  ::RoundedPath(cr_, rect.x, Y(rect.Top()), rect.width, rect.height, radius);
}

void CairoCanvas::FillRect(const WorldRect& rect, Color color, float cornerRadius) {
  // Counted before the early return, so drawings_ tells how many calls were made, not how many
  // shapes were painted.
  ++drawings_;
  if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
  RoundedPath(rect, cornerRadius);
  SetColor(color);
  cairo_fill(cr_);
}

void CairoCanvas::FillRects(const std::vector<WorldRect>& rects, Color color) {
  ++drawings_;
  if (color.a <= 0.0f) return;
  // All rectangles go into one path that is filled once, so a translucent colour is not laid twice
  // where they overlap.
  cairo_new_path(cr_);
  bool any = false;
  for (const WorldRect& r : rects) {
    if (r.width <= 0.0f || r.height <= 0.0f) continue;
    cairo_rectangle(cr_, r.x, Y(r.Top()), r.width, r.height);
    any = true;
  }
  if (!any) return;
  SetColor(color);
  cairo_fill(cr_);
}

void CairoCanvas::StrokeRect(const WorldRect& rect, Color color, float lineWidth, float cornerRadius) {
  ++drawings_;
  if (color.a <= 0.0f || lineWidth <= 0.0f) return;
  // Cairo centres a stroke on its path, so the path runs half a line inside and the outer edge
  // lands on rect. A 100 by 40 rectangle with line width 2 and radius 8 strokes a 98 by 38 path
  // with radius 7.
  const float h = lineWidth / 2;
  RoundedPath({rect.x + h, rect.y + h, rect.width - lineWidth, rect.height - lineWidth}, cornerRadius - h);
  SetColor(color);
  cairo_set_line_width(cr_, lineWidth);
  cairo_stroke(cr_);
}

// Paints the shadow in one of three ways: four cached strips around a covered shape, one cached
// image, or, when neither can be had, layers drawn directly. The cached forms are masks laid in
// device pixels and coloured here. Pass coveredInside only when an opaque shape will hide the
// inside, because the shadow is left out there.
void CairoCanvas::DrawShadow(const WorldRect& rect, float cornerRadius, const Shadow& shadow, bool coveredInside) {
  ++drawings_;
  if (shadow.color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
  // Only the x scale is read and it serves both axes, so the matrix must scale evenly and not
  // rotate.
  double scale = 1.0, unused = 0.0;
  cairo_user_to_device_distance(cr_, &scale, &unused);
  // The image is made for the rectangle's place within a pixel (in halves) and drawn on
  // whole pixels.
  double x = rect.x, y = Y(rect.Top()) + shadow.offsetY;
  cairo_user_to_device(cr_, &x, &y);
  double wholeX = std::floor(x), wholeY = std::floor(y);
  // A place that rounds up to the next pixel is that pixel's own: one image serves both.
  if (ShadowCache::Phase(static_cast<float>(x - wholeX)) >= 1.0f) wholeX += 1.0;
  if (ShadowCache::Phase(static_cast<float>(y - wholeY)) >= 1.0f) wholeY += 1.0;
  // After a step up to the next pixel the phase is slightly negative: 10.9 counted as pixel 11
  // leaves -0.1.
  const float phaseX = static_cast<float>(x - wholeX), phaseY = static_cast<float>(y - wholeY);
  const int margin = ShadowCache::Margin(shadow.blur, static_cast<float>(scale));
  const double left = wholeX - margin, top = wholeY - margin;
  double l = rect.x, t = Y(rect.Top()), r = rect.Right(), b = Y(rect.Bottom());
  cairo_user_to_device(cr_, &l, &t);
  cairo_user_to_device(cr_, &r, &b);
  // Under an opaque shape only the band outside it is painted: what lies well inside its
  // rounded corners is covered, and so are the whole pixels inside its straight sides.
  double il = 0, it = 0, ir = 0, ib = 0;
  std::array<Box, 3> covered{};
  if (coveredInside) {
    // A square corner fits under a rounded one once it is about 0.29 of the radius in from both
    // sides, so 0.3 plus a pixel is enough. A device radius of 20 gives an inset of 7.
    const double inset = std::min(cornerRadius * scale * 0.3, std::min(r - l, b - t) / 2.0) + 1.0;
    il = std::ceil(l + inset), it = std::ceil(t + inset), ir = std::floor(r - inset), ib = std::floor(b - inset);
    const double curve = std::clamp(cornerRadius * scale, 0.0, std::min(r - l, b - t) / 2.0) + 1.0;
    // The first box lies inside the corners, the second runs the full width between the upper and
    // lower curves, the third the full height between the left and right ones. Rounding goes
    // inwards, so a pixel the shape covers only in part keeps its shadow.
    covered = {Box{il, it, ir, ib}, Box{std::ceil(l), std::ceil(t + curve), std::floor(r), std::floor(b - curve)},
               Box{std::ceil(l + curve), std::ceil(t), std::floor(r - curve), std::floor(b)}};
  }
  // False without coveredInside, where the four edges stay 0, and for a shape too small to have an
  // inside.
  const bool band = ir > il && ib > it;
  ShadowCache::Band strips;
  // The strips leave a hole in the middle. They are used only if that hole lies within the inner
  // covered box; otherwise visible pixels would lack their shadow.
  const bool outlined =
      band && shadows_ &&
      shadows_->Outline(rect.width, rect.height, cornerRadius, shadow.blur, shadow.color.a, static_cast<float>(scale),
                        phaseX, phaseY, static_cast<float>(shadow.offsetY * scale), strips) &&
      left + strips.holeLeft >= il && left + strips.holeRight <= ir && top + strips.holeTop >= it &&
      top + strips.holeBottom <= ib;
  cairo_surface_t* image = !outlined && shadows_
                               ? shadows_->Image(rect.width, rect.height, cornerRadius, shadow.blur, shadow.color.a,
                                                 static_cast<float>(scale), phaseX, phaseY)
                               : nullptr;
  if (!outlined && !image) {
    ShadowCache::DrawLayers(cr_, rect.x, Y(rect.Top()) + shadow.offsetY, rect.width, rect.height, cornerRadius,
                            shadow.blur, shadow.color);
    return;
  }
  cairo_save(cr_);
  // From here on, coordinates are device pixels, so the masks land one to one and are not
  // resampled.
  cairo_identity_matrix(cr_);
  if (band) {
    // The full extent is taken from strip 3 for the right edge and strip 1 for the bottom edge, so
    // these two must reach furthest.
    const double width =
        outlined ? strips.x[3] + cairo_image_surface_get_width(strips.strips[3]) : cairo_image_surface_get_width(image);
    const double height = outlined ? strips.y[1] + cairo_image_surface_get_height(strips.strips[1])
                                   : cairo_image_surface_get_height(image);
    cairo_new_path(cr_);
    AddBoxesOutside(cr_, {left, top, left + width, top + height}, covered);
    cairo_clip(cr_);
  }
  // The mask already carries the opacity given by ImageAlpha, so only the remaining factor is
  // applied. For a shadow alpha of 0.2 on a mask made at 0.4 that is 0.5.
  cairo_set_source_rgba(cr_, shadow.color.r, shadow.color.g, shadow.color.b,
                        std::min(1.0f, shadow.color.a / ShadowCache::ImageAlpha(shadow.color.a)));
  if (outlined) {
    for (int i = 0; i < 4; ++i) cairo_mask_surface(cr_, strips.strips[i], left + strips.x[i], top + strips.y[i]);
  } else {
    cairo_mask_surface(cr_, image, left, top);
  }
  cairo_restore(cr_);
}

void CairoCanvas::FillCircle(Vec2 center, float radius, Color color) {
  ++drawings_;
  if (color.a <= 0.0f || radius <= 0.0f) return;
  cairo_new_path(cr_);
  cairo_arc(cr_, center.x, Y(center.y), radius, 0, 2 * kPi);
  SetColor(color);
  cairo_fill(cr_);
}

namespace {

// Opaque discs by the hundred (a chart's dots) are stamped from a disc drawn once per radius
// and position within a pixel (in quarters), not filled one path each.
constexpr int kPhases = 4;

// The discs are alpha masks without a colour, so one stamp serves every colour.
struct Stamps {
  using Key = std::tuple<int, int, int>;  // radius in 1/64 pixel, phase x, phase y
  SurfaceCache<Key> images{256u << 10};
  cairo_surface_t* Disc(double radius, int phaseX, int phaseY) {
    // Radii that round to the same 1/64 pixel share the stamp drawn first: 3.0 and 3.005 both give
    // 192.
    const Key key{static_cast<int>(std::lround(radius * 64.0)), phaseX, phaseY};
    if (cairo_surface_t* found = images.Find(key)) return found;
    // The spare pixel leaves room for a phase of up to three quarters. Radius 2.5 gives a reach of
    // 4 and a 9 by 9 image.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    cairo_surface_t* disc = cairo_image_surface_create(CAIRO_FORMAT_A8, 2 * reach + 1, 2 * reach + 1);
    cairo_t* cr = cairo_create(disc);
    cairo_arc(cr, reach + static_cast<double>(phaseX) / kPhases, reach + static_cast<double>(phaseY) / kPhases, radius,
              0, 2 * kPi);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(disc);
    return images.Insert(key, disc);
  }
};

Stamps& DiscStamps() {
  // One set for the whole process, so discs drawn for one canvas are reused by the next.
  static Stamps stamps;
  return stamps;
}

}  // namespace

// Stamps lay their paint again where discs overlap, which would show in a translucent colour, so
// they are used only for an opaque colour and from eight circles up.
void CairoCanvas::FillCircles(const std::vector<std::pair<Vec2, float>>& circles, Color color) {
  ++drawings_;
  if (color.a <= 0.0f || circles.empty()) return;
  double scale = 1.0, unused = 0.0;
  cairo_user_to_device_distance(cr_, &scale, &unused);
  if (color.a < 1.0f || circles.size() < 8 || scale <= 0.0) {
    // Few, or translucent: one shape, where overlaps are laid once.
    cairo_new_path(cr_);
    for (const auto& [center, radius] : circles) {
      if (radius <= 0.0f) continue;
      // Without a new sub-path cairo_arc would join this circle to the end of the last one with a
      // line.
      cairo_new_sub_path(cr_);
      cairo_arc(cr_, center.x, Y(center.y), radius, 0, 2 * kPi);
    }
    SetColor(color);
    cairo_fill(cr_);
    return;
  }
  // Worked out before the matrix is reset to identity below, while the canvas scale and offset
  // still apply.
  std::vector<std::tuple<double, double, double>> placed;  // device centre and radius
  placed.reserve(circles.size());
  for (const auto& [center, radius] : circles) {
    if (radius <= 0.0f) continue;
    double x = center.x, y = Y(center.y);
    cairo_user_to_device(cr_, &x, &y);
    placed.emplace_back(x, y, radius * scale);
  }
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  SetColor(color);
  for (const auto& [x, y, r] : placed) {
    // Snaps the centre to quarters of a pixel: 10.3 becomes 10.25, which is pixel 10 with phase 1,
    // and 10.9 becomes 11, which is pixel 11 with phase 0.
    const double qx = std::round(x * kPhases) / kPhases, qy = std::round(y * kPhases) / kPhases;
    const double wholeX = std::floor(qx), wholeY = std::floor(qy);
    const int phaseX = static_cast<int>(std::lround((qx - wholeX) * kPhases)) % kPhases;
    const int phaseY = static_cast<int>(std::lround((qy - wholeY) * kPhases)) % kPhases;
    cairo_surface_t* disc = DiscStamps().Disc(r, phaseX, phaseY);
    // Undoes the 2 * reach + 1 of Disc(), so that the stamp's middle pixel falls on the whole
    // pixel found above.
    const int reach = (cairo_image_surface_get_width(disc) - 1) / 2;
    cairo_mask_surface(cr_, disc, wholeX - reach, wholeY - reach);
  }
  cairo_restore(cr_);
}

void CairoCanvas::StrokeArc(Vec2 center, float radius, float lineWidth, float startTurn, float endTurn, Color color) {
  ++drawings_;
  if (color.a <= 0.0f || endTurn <= startTurn) return;
  cairo_new_path(cr_);
  // Turns start at twelve o'clock and run clockwise, as Cairo's y points down: 0 to 0.25 goes from
  // the top to the right.
  cairo_arc(cr_, center.x, Y(center.y), radius, -kPi / 2 + startTurn * 2 * kPi, -kPi / 2 + endTurn * 2 * kPi);
  SetColor(color);
  cairo_set_line_width(cr_, lineWidth);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr_);
  // There is no save and restore here, so the cap is put back by hand or later strokes would
  // inherit it.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void CairoCanvas::DrawPolyline(const std::vector<Vec2>& points, float lineWidth, Color color) {
  ++drawings_;
  if (points.size() < 2 || color.a <= 0.0f || lineWidth <= 0.0f) return;
  cairo_new_path(cr_);
  cairo_move_to(cr_, points[0].x, Y(points[0].y));
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, Y(points[i].y));
  StrokeRound(lineWidth, color);
}

void CairoCanvas::DrawPolylines(const std::vector<std::vector<Vec2>>& lines, float lineWidth, Color color) {
  ++drawings_;
  if (color.a <= 0.0f || lineWidth <= 0.0f) return;
  // One path and one stroke for all lines, so a translucent colour does not darken where they
  // cross.
  cairo_new_path(cr_);
  bool any = false;
  for (const auto& points : lines) {
    if (points.size() < 2) continue;
    cairo_move_to(cr_, points[0].x, Y(points[0].y));
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, Y(points[i].y));
    any = true;
  }
  if (any) StrokeRound(lineWidth, color);
}

// Strokes and uses up the path the caller has just built, then returns join and cap to Cairo's
// defaults.
void CairoCanvas::StrokeRound(float lineWidth, Color color) {
  SetColor(color);
  cairo_set_line_width(cr_, lineWidth);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

void CairoCanvas::DrawSprite(std::string_view path, const WorldRect& rect, Color tint, Mirror mirror) {
  ++drawings_;
  if (tint.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return;
  // The raster is asked for in whole pixels, at least one each way: 10.3 units at density 2 make
  // 21 pixels.
  const int pw = std::max(1, static_cast<int>(std::lround(rect.width * density_)));
  const int ph = std::max(1, static_cast<int>(std::lround(rect.height * density_)));
  cairo_surface_t* raster = sprites_.Raster(path, pw, ph, tint);
  if (!raster) return;
  cairo_save(cr_);
  cairo_translate(cr_, rect.x, Y(rect.Top()));
  if (mirror.x) {
    // Moving by the width before the flip keeps the mirrored picture on the same rectangle.
    cairo_translate(cr_, rect.width, 0);
    cairo_scale(cr_, -1, 1);
  }
  if (mirror.y) {
    cairo_translate(cr_, 0, rect.height);
    cairo_scale(cr_, 1, -1);
  }
  // Takes up the rounding above, so that 21 pixels still fill exactly 10.3 units.
  cairo_scale(cr_, rect.width / pw, rect.height / ph);
  // When it paints, PaintOnPixels leaves the matrix at identity, so the restore must follow. When
  // it returns false it has changed nothing and the general way below goes on.
  if (tint.a >= 1.0f && PaintOnPixels(raster)) {
    cairo_restore(cr_);
    return;
  }
  cairo_set_source_surface(cr_, raster, 0, 0);
  cairo_paint_with_alpha(cr_, tint.a);
  cairo_restore(cr_);
}

bool CairoCanvas::PaintOnPixels(cairo_surface_t* raster) {
  // Only a raster laid on whole pixels, one to one (within what the compositor tells apart):
  // anything else is filtered.
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  const auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-6; };
  // A mirrored sprite has -1 in xx or yy, so it is turned away here too.
  if (std::fabs(m.xx - 1.0) > 1e-6 || std::fabs(m.yy - 1.0) > 1e-6 || m.xy != 0.0 || m.yx != 0.0 || !whole(m.x0) ||
      !whole(m.y0))
    return false;
  const auto [top, bottom] = SpriteCache::OpaqueRows(raster);
  const int width = cairo_image_surface_get_width(raster), height = cairo_image_surface_get_height(raster);
  constexpr int kWorthCopying = 16;
  if (bottom - top < kWorthCopying) return false;
  // Its rows that are opaque across are copied, the same pixels as blending them for less;
  // the rows above and below are blended.
  const double x = std::round(m.x0), y = std::round(m.y0);
  cairo_identity_matrix(cr_);
  cairo_set_source_surface(cr_, raster, x, y);
  // Half-open row ranges: 40 rows that are opaque from 5 to 35 give 0 to 5, 5 to 35 and 35 to 40.
  // An empty range is skipped.
  const int bands[3][2] = {{0, top}, {top, bottom}, {bottom, height}};
  for (int i = 0; i < 3; ++i) {
    if (bands[i][1] <= bands[i][0]) continue;
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y + bands[i][0], width, bands[i][1] - bands[i][0]);
    cairo_clip(cr_);
    // SOURCE replaces what is beneath, which matches blending only where the raster is opaque, so
    // it is kept to the middle band.
    if (i == 1) cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr_);
    cairo_restore(cr_);
  }
  return true;
}

void CairoCanvas::DrawText(const TextLayout& layout, Vec2 topLeft, Color color) {
  ++drawings_;
  if (color.a <= 0.0f || layout.Text().empty()) return;
  auto* native = static_cast<PangoLayout*>(layout.Prepared());
  // Pango places the layout's top left corner at the current point, so this must come before the
  // show call.
  cairo_move_to(cr_, topLeft.x, Y(topLeft.y));
  SetColor(color);
  pango_cairo_show_layout(cr_, native);
}

// Records the bounds as the overlap with those around them. Cairo's own clip is not touched;
// PushClipRect and PushClipRadial set it before they call this.
void CairoCanvas::PushBounds(const WorldRect& rect) { clips_.push_back(Intersect(clips_.back(), rect)); }

void CairoCanvas::PushClipRect(const WorldRect& rect) {
  // Undone by the cairo_restore in PopClip, so each push needs its pop.
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, rect.x, Y(rect.Top()), rect.width, rect.height);
  cairo_clip(cr_);
  PushBounds(rect);
}

// Clips to a slice around the centre that opens clockwise from twelve o'clock: 0.25 shows the
// upper right quarter. From 1 upwards Cairo's clip stays as it was and only the recorded bounds
// narrow.
void CairoCanvas::PushClipRadial(const WorldRect& rect, float amount) {
  cairo_save(cr_);
  cairo_new_path(cr_);
  if (amount < 1.0f) {
    const Vec2 c = rect.Center();
    if (amount > 0.0f) {
      const double reach = std::hypot(rect.width, rect.height);  // past every corner
      cairo_move_to(cr_, c.x, Y(c.y));
      cairo_arc(cr_, c.x, Y(c.y), reach, -kPi / 2, -kPi / 2 + amount * 2 * kPi);
      cairo_close_path(cr_);
    }
    // At 0 or less the path is still empty, and clipping to an empty path hides everything.
    cairo_clip(cr_);
  }
  PushBounds(amount > 0.0f ? rect : WorldRect{rect.x, rect.y, 0, 0});
}

void CairoCanvas::PushClipHorizontal(const WorldRect& rect, float amount) {
  // An amount of 0.25 on a rectangle 200 wide leaves its left 50.
  const float a = std::clamp(amount, 0.0f, 1.0f);
  PushClipRect({rect.x, rect.y, rect.width * a, rect.height});
}

void CairoCanvas::PushShift(long down) {
  cairo_save(cr_);
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  // The matrix offset is in device pixels, so adding to it moves by whole rows whatever the scale.
  m.y0 += static_cast<double>(down);
  cairo_set_matrix(cr_, &m);
  // The whole stack is kept because every entry moves below; PopShift then brings back the exact
  // values instead of subtracting.
  shifted_.push_back(clips_);
  // A place shown at a device row is now drawn from the canvas y that lay `down` rows lower.
  const float by = m.yy != 0.0 ? static_cast<float>(down / m.yy) : 0.0f;
  // With 10 rows and a y scale of 2, each clip moves by 5 units.
  for (WorldRect& clip : clips_) clip.y += by;
}

void CairoCanvas::PopShift() {
  if (shifted_.empty()) return;
  // Clips pushed since the shift must be popped first, or their Cairo saves would stay open and
  // the restore below would undo the wrong one.
  clips_ = std::move(shifted_.back());
  shifted_.pop_back();
  cairo_restore(cr_);
}

void CairoCanvas::PopClip() {
  // The constructor's entry has no cairo_save behind it, so an extra pop is ignored.
  if (clips_.size() <= 1) return;
  clips_.pop_back();
  cairo_restore(cr_);
}
