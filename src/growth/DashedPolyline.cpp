// SPDX-License-Identifier: Apache-2.0
#include "growth/DashedPolyline.h"

#include <cmath>

#include "engine/render/Canvas.h"

void DashedPolyline::OnDraw(Canvas& canvas) {
  const std::vector<Vec2> points = WorldPoints();
  if (points.size() < 2 || dash <= 0.0f) return;
  const float period = dash + std::max(gap, 0.0f);
  float along = 0.0f;  // distance from the line's start, modulo the period
  // The dashes do not overlap: one shape for all of them looks the same and costs one stroke.
  std::vector<std::vector<Vec2>> dashes;
  std::vector<Vec2> piece;
  const auto flush = [&] {
    if (piece.size() >= 2) dashes.push_back(piece);
    piece.clear();
  };
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1], b = points[i];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    float done = 0.0f;
    while (done < length) {
      const bool inDash = along < dash;
      const float left = (inDash ? dash : period) - along;
      const float step = std::min(left, length - done);
      const Vec2 from{a.x + dx * done / length, a.y + dy * done / length};
      done += step;
      along += step;
      const Vec2 to{a.x + dx * done / length, a.y + dy * done / length};
      if (inDash) {
        if (piece.empty()) piece.push_back(from);
        piece.push_back(to);
        if (along >= dash) flush();
      }
      if (along >= period) along = 0.0f;
    }
  }
  flush();
  canvas.DrawPolylines(dashes, LineWidth(), DrawColor());
}
