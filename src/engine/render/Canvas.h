// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

class TextLayout;

// A soft drop shadow under a shape: its colour, how far down it falls and how wide it blurs.
struct Shadow {
  Color color = Color::Hex(0x3C2814, 0.10f);
  float offsetY = 4.0f;
  float blur = 16.0f;
};

// The drawing surface an element's OnDraw receives. Everything is in canvas units with y up
// and the origin at the bottom-left, the same space as Node::GetWorldRect().
struct Mirror {
  bool x = false;
  bool y = false;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual Vec2 Size() const = 0;
  // Device pixels per canvas unit.
  virtual float PixelDensity() const = 0;

  virtual void FillRect(const WorldRect& rect, Color color, float cornerRadius = 0.0f) = 0;
  // Rectangles in one colour, filled as one shape: where they overlap, a translucent colour
  // is laid once.
  virtual void FillRects(const std::vector<WorldRect>& rects, Color color) {
    for (const WorldRect& r : rects) FillRect(r, color);
  }
  virtual void StrokeRect(const WorldRect& rect, Color color, float lineWidth, float cornerRadius = 0.0f) = 0;
  // `coveredInside`: the shape drawn next fills the rectangle opaquely, so the shadow under it
  // need not be painted.
  virtual void DrawShadow(const WorldRect& rect, float cornerRadius, const Shadow& shadow,
                          bool coveredInside = false) = 0;
  virtual void FillCircle(Vec2 center, float radius, Color color) = 0;
  // Circles (centre, radius) in one colour, filled as one shape: where they overlap, a
  // translucent colour is laid once.
  virtual void FillCircles(const std::vector<std::pair<Vec2, float>>& circles, Color color) {
    for (const auto& [center, radius] : circles) FillCircle(center, radius, color);
  }
  // An arc of a circle, from `startTurn` to `endTurn` in turns clockwise from the top (0.25 = 3 o'clock).
  virtual void StrokeArc(Vec2 center, float radius, float lineWidth, float startTurn, float endTurn, Color color) = 0;
  // A line through canvas points with round joins and caps.
  virtual void DrawPolyline(const std::vector<Vec2>& points, float lineWidth, Color color) = 0;
  // Several such lines in one colour, drawn as one shape: where they overlap, a translucent
  // colour is laid once.
  virtual void DrawPolylines(const std::vector<std::vector<Vec2>>& lines, float lineWidth, Color color) {
    for (const auto& line : lines) DrawPolyline(line, lineWidth, color);
  }
  // A sprite from the asset folder ("sprites/star.svg" or ".png") stretched over the rectangle,
  // multiplied by the tint. A sprite that cannot be loaded draws nothing.
  // `mirror` flips the picture about the rectangle's centre on each axis where it is true
  // (a node with a negative scale).
  virtual void DrawSprite(std::string_view path, const WorldRect& rect, Color tint, Mirror mirror = {}) = 0;
  // A text layout with its top-left corner at `topLeft`.
  virtual void DrawText(const TextLayout& layout, Vec2 topLeft, Color color) = 0;

  // Clips later drawing until the matching PopClip.
  virtual void PushClipRect(const WorldRect& rect) = 0;
  // Keeps the part of the rectangle a radial fill of `amount` (0..1) covers: a sector from the top, clockwise.
  virtual void PushClipRadial(const WorldRect& rect, float amount) = 0;
  // Keeps the left `amount` (0..1) of the rectangle.
  virtual void PushClipHorizontal(const WorldRect& rect, float amount) = 0;
  virtual void PopClip() = 0;
  // The current clip in canvas units; drawing outside it is not seen.
  virtual WorldRect ClipBounds() const = 0;
};
