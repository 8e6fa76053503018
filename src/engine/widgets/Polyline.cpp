// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/Polyline.h"

#include "engine/core/Node.h"
#include "engine/render/Canvas.h"

// Keeps the points relative to the node's rectangle and maps them to canvas units at each draw, so
// they need no update when the node moves or resizes.
void Polyline::SetPoints(std::vector<Vec2> points) {
  if (points_ == points) return;
  points_ = std::move(points);
  Repaint();
}

void Polyline::SetLineWidth(float width) {
  if (lineWidth_ == width) return;
  lineWidth_ = width;
  Repaint();
}

std::vector<Vec2> Polyline::WorldPoints() const {
  const WorldRect r = GetNode().GetWorldRect();
  std::vector<Vec2> out;
  out.reserve(points_.size());
  // With r.x = 100 and r.width = 200, p.x = 0.25 lands at 150.
  for (Vec2 p : points_) out.push_back({r.x + p.x * r.width, r.y + p.y * r.height});
  return out;
}

void Polyline::OnDraw(Canvas& canvas) { canvas.DrawPolyline(WorldPoints(), lineWidth_, DrawColor()); }
