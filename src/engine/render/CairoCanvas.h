// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cairo.h>

#include <vector>

#include "engine/render/Canvas.h"

class SpriteCache;
class ShadowCache;

// The canvas over a Cairo context whose user space is scaled to canvas units; turns the
// canvas's y-up coordinates into Cairo's y-down ones.
class CairoCanvas : public Canvas {
 public:
  CairoCanvas(cairo_t* cr, Vec2 size, float density, SpriteCache& sprites, ShadowCache* shadows = nullptr);
  // One whose drawing is seen over `area` (canvas units), inside the canvas or not: a kept
  // image of part of the canvas that may lie partly outside it now.
  CairoCanvas(cairo_t* cr, Vec2 size, float density, SpriteCache& sprites, ShadowCache* shadows, const WorldRect& area);

  Vec2 Size() const override { return size_; }
  float PixelDensity() const override { return density_; }
  void FillRect(const WorldRect& rect, Color color, float cornerRadius) override;
  void FillRects(const std::vector<WorldRect>& rects, Color color) override;
  void StrokeRect(const WorldRect& rect, Color color, float lineWidth, float cornerRadius) override;
  void DrawShadow(const WorldRect& rect, float cornerRadius, const Shadow& shadow, bool coveredInside) override;
  void FillCircle(Vec2 center, float radius, Color color) override;
  void FillCircles(const std::vector<std::pair<Vec2, float>>& circles, Color color) override;
  void StrokeArc(Vec2 center, float radius, float lineWidth, float startTurn, float endTurn, Color color) override;
  void DrawPolyline(const std::vector<Vec2>& points, float lineWidth, Color color) override;
  void DrawPolylines(const std::vector<std::vector<Vec2>>& lines, float lineWidth, Color color) override;
  void DrawSprite(std::string_view path, const WorldRect& rect, Color tint, Mirror mirror = {}) override;
  void DrawText(const TextLayout& layout, Vec2 topLeft, Color color) override;
  void PushClipRect(const WorldRect& rect) override;
  void PushClipRadial(const WorldRect& rect, float amount) override;
  void PushClipHorizontal(const WorldRect& rect, float amount) override;
  void PopClip() override;
  WorldRect ClipBounds() const override { return clips_.back(); }

  // What is drawn until the matching PopShift lands `down` whole device pixels lower (higher
  // when negative), the clip bounds following it; clips pushed meanwhile are popped first.
  // How many drawing calls were made on it so far.
  uint64_t Drawings() const { return drawings_; }
  void PushShift(long down);
  void PopShift();

 private:
  double Y(float y) const { return size_.y - y; }
  void RoundedPath(const WorldRect& rect, float radius);
  void SetColor(Color c);
  void PushBounds(const WorldRect& rect);
  void StrokeRound(float lineWidth, Color color);
  // Paints `raster` at the origin of the current matrix when that lays it on whole pixels one
  // to one and it has enough opaque rows to copy; false when it painted nothing.
  bool PaintOnPixels(cairo_surface_t* raster);

  cairo_t* cr_;
  uint64_t drawings_ = 0;
  Vec2 size_;
  float density_;
  SpriteCache& sprites_;
  ShadowCache* shadows_;
  std::vector<WorldRect> clips_;
  std::vector<std::vector<WorldRect>> shifted_;  // the clip bounds before each shift
};
