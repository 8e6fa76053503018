// SPDX-License-Identifier: Apache-2.0
#include "engine/render/ScrollMove.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/Canvas.h"
#include "engine/render/ChildClip.h"
#include "engine/render/ScrollPlacement.h"
#include "engine/render/TextLayout.h"

namespace {
// As the renderer's walk: a node's drawing stays within this much of its rectangle.
constexpr float kCullMargin = 48.0f;
// More areas to draw than this, and drawing the viewport again costs about as much.
constexpr size_t kMostAreas = 16;

using PixelRect = CairoRenderer::PixelRect;

WorldRect Intersect(const WorldRect& a, const WorldRect& b) {
  const float l = std::max(a.Left(), b.Left()), r = std::min(a.Right(), b.Right());
  const float bt = std::max(a.Bottom(), b.Bottom()), t = std::min(a.Top(), b.Top());
  return {l, bt, std::max(0.0f, r - l), std::max(0.0f, t - bt)};
}
bool Empty(const WorldRect& r) { return r.width <= 0.0f || r.height <= 0.0f; }
WorldRect Grow(const WorldRect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.width, b.x + b.width);
  const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
bool Empty(const PixelRect& r) { return r.width <= 0 || r.height <= 0; }
// Overlapping or sharing an edge.
bool Touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}
PixelRect Moved(PixelRect r, int dy) {
  r.y += dy;
  return r;
}

// A value close to a whole number taken as that number (layout arithmetic in floats).
double Snapped(double v) { return std::fabs(v - std::round(v)) < 1e-3 ? std::round(v) : v; }

// Takes what an element draws without drawing it, only to learn where it reaches into the
// area: a fill of one colour over all of it, laid under the content, leaves it plain and so
// does not count. Opaque fills laid over the content across the whole width of `view` are
// noted as covers: the content does not show through them.
class ProbeCanvas final : public Canvas {
 public:
  ProbeCanvas(Vec2 size, float density, WorldRect area, bool under, WorldRect view, std::vector<WorldRect>& covers)
      : size_(size), density_(density), area_(area), under_(under), view_(view), covers_(covers) {}
  bool reaches = false;
  WorldRect bounds;  // the union of what reaches the area, within it

  Vec2 Size() const override { return size_; }
  float PixelDensity() const override { return density_; }
  void FillRect(const WorldRect& rect, Color color, float cornerRadius) override {
    const WorldRect inner = Grow(rect, -cornerRadius);
    if (under_ && inner.Left() <= area_.Left() && inner.Right() >= area_.Right() && inner.Bottom() <= area_.Bottom() &&
        inner.Top() >= area_.Top())
      return;
    if (!under_ && clips_ == 0 && color.a >= 1.0f) {
      const WorldRect cover = Intersect(inner, area_);
      if (!Empty(cover) && cover.Left() <= view_.Left() && cover.Right() >= view_.Right()) covers_.push_back(cover);
    }
    Reach(Grow(rect, 1.0f));
  }
  void StrokeRect(const WorldRect& rect, Color, float lineWidth, float) override {
    Reach(Grow(rect, lineWidth + 1.0f));
  }
  void DrawShadow(const WorldRect& rect, float, const Shadow& shadow, bool) override {
    Reach(Grow(rect, 2.0f * shadow.blur + std::fabs(shadow.offsetY) + 1.0f));
  }
  void FillCircle(Vec2 c, float radius, Color) override {
    Reach({c.x - radius - 1.0f, c.y - radius - 1.0f, 2.0f * radius + 2.0f, 2.0f * radius + 2.0f});
  }
  void StrokeArc(Vec2 c, float radius, float lineWidth, float, float, Color) override {
    FillCircle(c, radius + lineWidth, {});
  }
  void DrawPolyline(const std::vector<Vec2>& points, float lineWidth, Color) override {
    if (points.empty()) return;
    float l = points[0].x, r = l, b = points[0].y, t = b;
    for (const Vec2& p : points) {
      l = std::min(l, p.x), r = std::max(r, p.x), b = std::min(b, p.y), t = std::max(t, p.y);
    }
    Reach(Grow({l, b, r - l, t - b}, lineWidth + 1.0f));
  }
  void DrawSprite(std::string_view, const WorldRect& rect, Color, Mirror) override { Reach(Grow(rect, 1.0f)); }
  void DrawText(const TextLayout& layout, Vec2 topLeft, Color) override {
    const Vec2 extent = layout.Size();
    Reach(Grow({topLeft.x, topLeft.y - extent.y, extent.x, extent.y}, 4.0f));
  }
  // What an element clips itself to is not followed: within it, nothing counts as a cover.
  void PushClipRect(const WorldRect&) override { ++clips_; }
  void PushClipRadial(const WorldRect&, float) override { ++clips_; }
  void PushClipHorizontal(const WorldRect&, float) override { ++clips_; }
  void PopClip() override { clips_ = std::max(0, clips_ - 1); }
  WorldRect ClipBounds() const override { return area_; }

 private:
  void Reach(const WorldRect& r) {
    const WorldRect in = Intersect(r, area_);
    if (Empty(in)) return;
    if (!reaches) {
      bounds = in;
    } else {
      const float l = std::min(bounds.Left(), in.Left()), rt = std::max(bounds.Right(), in.Right());
      const float b = std::min(bounds.Bottom(), in.Bottom()), t = std::max(bounds.Top(), in.Top());
      bounds = {l, b, rt - l, t - b};
    }
    reaches = true;
  }

  Vec2 size_;
  float density_;
  WorldRect area_;
  bool under_;
  WorldRect view_;
  std::vector<WorldRect>& covers_;
  int clips_ = 0;
};

// What of `view` no cover hides: covers across its whole width cut it from its top or bottom.
WorldRect Uncovered(WorldRect view, const std::vector<WorldRect>& covers) {
  for (bool cut = true; cut && !Empty(view);) {
    cut = false;
    for (const WorldRect& c : covers) {
      if (c.Left() > view.Left() || c.Right() < view.Right() || c.Bottom() >= view.Top() || c.Top() <= view.Bottom())
        continue;
      if (c.Top() >= view.Top()) {
        view = {view.x, view.y, view.width, std::max(0.0f, c.Bottom() - view.Bottom())};
        cut = true;
      } else if (c.Bottom() <= view.Bottom()) {
        view = {view.x, c.Top(), view.width, std::max(0.0f, view.Top() - c.Top())};
        cut = true;
      }
    }
  }
  return view;
}
}  // namespace

struct ScrollMove::Probe {
  const Node* content = nullptr;
  WorldRect view;
  Vec2 size;
  float density = 1.0f;
  bool under = true;  // drawn before the content
  std::vector<WorldRect> reaching;
  std::vector<WorldRect> covers;
};

bool ScrollMove::Clips(const Node& node) {
  for (const auto& element : node.Elements())
    if (auto* clip = dynamic_cast<const ChildClip*>(element.get()); clip && clip->ClipsChildren()) return true;
  return false;
}

PixelRect ScrollMove::ToPixels(const WorldRect& d, Vec2 size, double sx, double sy, int pw, int ph) {
  const int x0 = std::max(0, static_cast<int>(std::floor(d.Left() * sx)) - 1);
  const int x1 = std::min(pw, static_cast<int>(std::ceil(d.Right() * sx)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor((size.y - d.Top()) * sy)) - 1);
  const int y1 = std::min(ph, static_cast<int>(std::ceil((size.y - d.Bottom()) * sy)) + 1);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void ScrollMove::Visit(const Node& node, const LayoutFrame& frame, WorldRect clip, Probe& probe) {
  if (!Visible(node)) return;
  if (&node == probe.content) {
    probe.under = false;
    return;
  }
  const WorldRect rect = frame.World();
  const WorldRect reach = Intersect(Grow(rect, kCullMargin), clip);
  bool clips = false;
  for (const auto& element : node.Elements()) {
    if (!Empty(reach)) {
      ProbeCanvas canvas(probe.size, probe.density, clip, probe.under, probe.view, probe.covers);
      DrawElement(*element, canvas);
      if (canvas.reaches) probe.reaching.push_back(canvas.bounds);
    }
    if (auto* c = dynamic_cast<const ChildClip*>(element.get()); c && c->ClipsChildren()) clips = true;
  }
  if (clips) clip = Intersect(clip, rect);
  if (Empty(clip)) return;
  for (const auto& child : ChildrenOf(node)) Visit(*child, frame.Child(child->GetRect()), clip, probe);
}

bool ScrollMove::Plan(const World::Damage& damage, Vec2 size, double sx, double sy, int pw, int ph) {
  moved = {};
  shift = 0;
  redraw.clear();
  redrawnRows.clear();
  const Node* viewport = damage.viewport.Get();
  const Node* content = damage.content.Get();
  if (!viewport || !content || content->Parent() != viewport || !Clips(*viewport) || !viewport->ActiveInHierarchy())
    return false;
  // What the viewport shows, within the clips around it; a kept layer around it would show
  // its old image.
  WorldRect view = viewport->GetWorldRect();
  const Node* root = viewport;
  for (const Node* n = viewport; n; n = n->Parent()) {
    if (n->IsCachedLayer()) return false;
    if (n != viewport && Clips(*n)) view = Intersect(view, n->GetWorldRect());
    root = n;
  }
  if (Empty(view)) return false;
  // The content is drawn on whole device pixels: it moved by as many as its drawn place did.
  const float scale = viewport->Frame().scale.y;
  shift = static_cast<int>(ScrollPlacement::Pixels(damage.scrolledFrom, scale, sy) -
                           ScrollPlacement::Pixels(damage.scrolledTo, scale, sy));

  // Whatever does not scroll with the content but reaches into the viewport.
  Probe probe;
  probe.content = content;
  probe.view = view;
  probe.size = size;
  probe.density = static_cast<float>(sy);
  Visit(*root, root->Frame(), view, probe);
  if (probe.under) return false;  // the content is not drawn at all
  if (probe.reaching.size() > 4 * kMostAreas) return false;
  // Opaque bands laid over the viewport's top or bottom (a header) keep their pixels: only
  // what they leave of it moves.
  view = Uncovered(view, probe.covers);

  auto add = [&](const PixelRect& r) {
    if (!Empty(r)) redraw.push_back(r);
  };
  const PixelRect image{0, 0, pw, ph};
  PixelRect outer;
  if (!Empty(view)) {
    // The viewport in device pixels: all pixels it touches, and those it covers whole.
    const double fx0 = Snapped(view.Left() * sx), fx1 = Snapped(view.Right() * sx);
    const double fy0 = Snapped((size.y - view.Top()) * sy), fy1 = Snapped((size.y - view.Bottom()) * sy);
    const int ox0 = static_cast<int>(std::floor(fx0)), ox1 = static_cast<int>(std::ceil(fx1));
    const int oy0 = static_cast<int>(std::floor(fy0)), oy1 = static_cast<int>(std::ceil(fy1));
    outer = Intersect({ox0, oy0, ox1 - ox0, oy1 - oy0}, image);
    const int ix0 = static_cast<int>(std::ceil(fx0)), ix1 = static_cast<int>(std::floor(fx1));
    const int iy0 = static_cast<int>(std::ceil(fy0)), iy1 = static_cast<int>(std::floor(fy1));
    const PixelRect inner = Intersect({ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)}, image);
    // Pixels the viewport covers only in part mix what it shows with what lies around it.
    add({outer.x, outer.y, outer.width, inner.y - outer.y});
    add({outer.x, inner.y + inner.height, outer.width, outer.y + outer.height - inner.y - inner.height});
    add({outer.x, inner.y, inner.x - outer.x, inner.height});
    add({inner.x + inner.width, inner.y, outer.x + outer.width - inner.x - inner.width, inner.height});
    if (std::abs(shift) >= inner.height) {
      add(inner);
    } else if (shift != 0) {
      moved = inner;
      if (shift < 0)
        add({inner.x, inner.y + inner.height + shift, inner.width, -shift});
      else
        add({inner.x, inner.y, inner.width, shift});
    }
    // What reaches into it is drawn where it is, and where the move carried its pixels.
    for (const WorldRect& r : probe.reaching) {
      const PixelRect p = Intersect(ToPixels(r, size, sx, sy, pw, ph), outer);
      add(p);
      if (moved.width > 0) add(Intersect(Moved(p, shift), outer));
    }
  }
  // The frame's other changes: where they were marked, and, within the viewport, where the
  // move may have carried them.
  if (!Empty(damage.area)) {
    const PixelRect d = ToPixels(damage.area, size, sx, sy, pw, ph);
    add(d);
    if (moved.width > 0) add(Intersect(Moved(Intersect(d, outer), shift), outer));
  }
  // Overlapping areas are drawn as one (what reaches in from a header is a stack of them).
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < redraw.size() && !merged; ++i)
      for (size_t j = i + 1; j < redraw.size() && !merged; ++j)
        if (Touch(redraw[i], redraw[j])) {
          redraw[i] = Union(redraw[i], redraw[j]);
          redraw.erase(redraw.begin() + static_cast<ptrdiff_t>(j));
          merged = true;
        }
  }
  if (redraw.size() > kMostAreas) return false;
  redrawnRows.assign(static_cast<size_t>(std::max(0, moved.height)), false);
  for (const PixelRect& r : redraw) {
    if (r.x > moved.x || r.x + r.width < moved.x + moved.width) continue;
    for (int y = std::max(r.y, moved.y); y < std::min(r.y + r.height, moved.y + moved.height); ++y)
      redrawnRows[static_cast<size_t>(y - moved.y)] = true;
  }
  return true;
}
