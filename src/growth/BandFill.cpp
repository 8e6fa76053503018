// SPDX-License-Identifier: Apache-2.0
#include "growth/BandFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Canvas.h"

namespace {

// Binary search finds the first point at or right of x, so the points must ascend in x. Returns
// false, leaving y untouched, for an empty line or an x beyond its ends.
bool Interpolate(const std::vector<Vec2>& line, float x, float& y) {
  if (line.empty() || x < line.front().x || x > line.back().x) return false;
  auto it = std::lower_bound(line.begin(), line.end(), x, [](const Vec2& p, float v) { return p.x < v; });
  if (it == line.begin()) {
    y = it->y;
    return true;
  }
  const Vec2 b = *it, a = *(it - 1);
  // Between (0, 0.2) and (0.5, 0.6), x = 0.25 gives 0.2 + 0.4 * 0.25 / 0.5 = 0.4.
  y = b.x == a.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  return true;
}

}  // namespace

void BandFill::SetLines(std::vector<Vec2> lower, std::vector<Vec2> upper) {
  lower_ = std::move(lower);
  upper_ = std::move(upper);
  Repaint();
}

bool BandFill::At(float x, float& low, float& high) const {
  return Interpolate(lower_, x, low) && Interpolate(upper_, x, high);
}

void BandFill::OnDraw(Canvas& canvas) {
  if (lower_.size() < 2 || upper_.size() < 2) return;
  const WorldRect r = GetNode().GetWorldRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  // The lower bound keeps the division below from dividing by zero.
  const float density = std::max(canvas.PixelDensity(), 0.01f);
  const float pixel = 1.0f / density;
  // Only the x span that both lines cover is filled.
  const float first = std::max(lower_.front().x, upper_.front().x);
  const float last = std::min(lower_.back().x, upper_.back().x);
  // Strips on device-pixel columns: edges that meet exactly do not blend twice.
  const long begin = static_cast<long>(std::floor((r.x + first * r.width) * density));
  const long end = static_cast<long>(std::ceil((r.x + last * r.width) * density));
  std::vector<WorldRect> strips;
  strips.reserve(static_cast<size_t>(std::max(0L, end - begin)));
  for (long px = begin; px < end; ++px) {
    const float left = px * pixel, right = (px + 1) * pixel;
    // An edge column's middle can fall just outside the shared span, where At would fail and drop
    // the strip; clamping samples the end of the span instead.
    const float mid = std::clamp(((left + right) * 0.5f - r.x) / r.width, first, last);
    float low = 0.0f, high = 0.0f;
    if (!At(mid, low, high)) continue;
    // Where the lines cross, the swap keeps the strip's height from going negative.
    if (high < low) std::swap(low, high);
    const float bottom = r.y + low * r.height, top = r.y + high * r.height;
    strips.push_back(WorldRect{left, bottom, right - left, top - bottom});
  }
  // Side by side, never overlapping: one shape, one fill.
  canvas.FillRects(strips, DrawColor());
}
