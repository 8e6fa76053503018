// SPDX-License-Identifier: Apache-2.0
#include "engine/render/LayerCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Node.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/Canvas.h"

namespace {

bool Whole(double d) { return std::fabs(d - std::round(d)) < 1e-3; }

bool Overlap(const WorldRect& a, const WorldRect& b) {
  return a.Left() < b.Right() && a.Right() > b.Left() && a.Bottom() < b.Top() && a.Top() > b.Bottom();
}

size_t BytesOf(cairo_surface_t* image) {
  return image ? static_cast<size_t>(cairo_image_surface_get_stride(image)) * cairo_image_surface_get_height(image) : 0;
}

}  // namespace

LayerCache::~LayerCache() {
  for (Entry& e : entries_)
    if (e.image) cairo_surface_destroy(e.image);
}

size_t LayerCache::Bytes() const {
  size_t total = 0;
  for (const Entry& e : entries_) total += BytesOf(e.image);
  return total;
}

void LayerCache::Sweep() {
  ++frame_;
  std::erase_if(entries_, [](Entry& e) {
    const Node* n = e.node.Get();
    if (n && n->IsCachedLayer()) return false;
    if (e.image) cairo_surface_destroy(e.image);
    return true;
  });
}

LayerCache::Entry& LayerCache::EntryFor(const Node& node) {
  for (Entry& e : entries_)
    if (e.node.Get() == &node) return e;
  Entry& e = entries_.emplace_back();
  e.node = Weak<Node>(const_cast<Node*>(&node));
  e.version = node.LayerVersion() - 1;  // out of date until drawn
  return e;
}

void LayerCache::KeepWithinBudget(const Entry& keep) {
  size_t total = Bytes();
  while (total > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (&*it != &keep && it->image && (oldest == entries_.end() || it->used < oldest->used)) oldest = it;
    if (oldest == entries_.end()) return;
    total -= BytesOf(oldest->image);
    cairo_surface_destroy(oldest->image);
    oldest->image = nullptr;
  }
}

bool LayerCache::Draw(const Layer& layer, cairo_t* target, const Canvas& canvas) {
  return Update(layer, target, canvas, false);
}

void LayerCache::Prepare(const Layer& layer, cairo_t* target, const Canvas& canvas, int parts) {
  Update(layer, target, canvas, true, parts);
}

bool LayerCache::Allocate(Entry& e, int width, int height, int left, int top) {
  e.left = left;
  e.top = top;
  if (e.image &&
      (cairo_image_surface_get_width(e.image) != width || cairo_image_surface_get_height(e.image) != height)) {
    cairo_surface_destroy(e.image);
    e.image = nullptr;
  }
  // A new image starts transparent: its rows need no clearing before they are first drawn.
  e.blank = !e.image;
  if (!e.image) e.image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(e.image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(e.image);
    e.image = nullptr;
    return false;
  }
  return true;
}

void LayerCache::Kept(Entry& e, const Layer& layer, const Canvas& canvas, double x, double y) {
  e.version = layer.node.LayerVersion();
  e.x = x;
  e.y = y;
  e.width = layer.world.width;
  e.height = layer.world.height;
  e.density = canvas.PixelDensity();
  e.scale = layer.scale;
  ++redraws_;
  KeepWithinBudget(e);
}

bool LayerCache::Update(const Layer& layer, cairo_t* target, const Canvas& canvas, bool prepareOnly, int parts) {
  const float canvasHeight = canvas.Size().y;
  const WorldRect& world = layer.world;
  const float grow = layer.clips ? 0.0f : kMargin;
  const WorldRect bounds{world.x - grow, world.y - grow, world.width + 2 * grow, world.height + 2 * grow};
  // The node's top-left corner and the bounds in device pixels.
  double nx = world.Left(), ny = canvasHeight - world.Top();
  double l = bounds.Left(), t = canvasHeight - bounds.Top(), r = bounds.Right(), b = canvasHeight - bounds.Bottom();
  cairo_user_to_device(target, &nx, &ny);
  cairo_user_to_device(target, &l, &t);
  cairo_user_to_device(target, &r, &b);
  const int width = static_cast<int>(std::ceil(r) - std::floor(l));
  const int height = static_cast<int>(std::ceil(b) - std::floor(t));
  if (width <= 0 || height <= 0) return true;
  if (static_cast<size_t>(width) * static_cast<size_t>(height) * 4 > budget_) return false;
  if (!prepareOnly && !Overlap(bounds, canvas.ClipBounds())) return true;

  Entry& e = EntryFor(layer.node);
  e.used = ++clock_;
  // The same size in canvas units, on the same pixel grid (the bounds' pixel count may round to
  // one more or less; the image still covers them).
  const bool sameGrid = e.image && e.width == world.width && e.height == world.height &&
                        e.density == canvas.PixelDensity() && e.scale == layer.scale && Whole(nx - e.x) &&
                        Whole(ny - e.y);
  const bool kept = sameGrid && e.version == layer.node.LayerVersion();
  if (prepareOnly && kept) return true;
  if (prepareOnly && parts > 1) {
    const bool going = e.parting && e.image && e.partVersion == layer.node.LayerVersion() && e.partX == nx &&
                       e.partY == ny && e.partWidth == world.width && e.partHeight == world.height &&
                       e.partDensity == canvas.PixelDensity() && e.partScale == layer.scale;
    if (!going) {
      // The image is overwritten from now on: it no longer stands for the state it was made in.
      e.version = layer.node.LayerVersion() - 1;
      if (!Allocate(e, width, height, static_cast<int>(std::floor(l)), static_cast<int>(std::floor(t)))) return true;
      e.parting = true;
      e.nextRow = 0;
      e.partVersion = layer.node.LayerVersion();
      e.partX = nx;
      e.partY = ny;
      e.partWidth = world.width;
      e.partHeight = world.height;
      e.partDensity = canvas.PixelDensity();
      e.partScale = layer.scale;
    }
    // Each part a band of rows, the node's own elements and its children alike: no part pays
    // for the whole image at once.
    const int rows = cairo_image_surface_get_height(e.image);
    const int bottom = std::min(rows, e.nextRow + (rows + parts - 1) / parts);
    Begin(e, layer, target, canvas, bounds, e.nextRow, bottom);
    DrawRows(e, layer, target, canvas, bounds, e.nextRow, bottom);
    e.nextRow = bottom;
    if (bottom < rows) return true;
    Finish(e);
    Kept(e, layer, canvas, nx, ny);
    return true;
  }
  // An image is worth drawing for a layer drawn again as it is, in the frame after: one seen
  // for the first time in a state (just shown, just changed, moving as a finger scrolls) is
  // drawn directly, and kept when the next frame draws it unchanged. One asked for ahead is
  // drawn at once, where it will be shown.
  const bool again = e.seenFrame != 0 && e.seenFrame + 1 == frame_ && e.seenVersion == layer.node.LayerVersion() &&
                     e.seenX == nx && e.seenY == ny;
  if (!prepareOnly) {
    e.seenFrame = frame_;
    e.seenVersion = layer.node.LayerVersion();
    e.seenX = nx;
    e.seenY = ny;
  }
  if (!kept && !again && !prepareOnly) return false;
  int left = 0, top = 0;
  if (kept) {
    left = e.left + static_cast<int>(std::lround(nx - e.x));
    top = e.top + static_cast<int>(std::lround(ny - e.y));
  } else {
    left = static_cast<int>(std::floor(l));
    top = static_cast<int>(std::floor(t));
    if (!Allocate(e, width, height, left, top)) return false;
    Redraw(e, layer, target, canvas, bounds);
    Kept(e, layer, canvas, nx, ny);
    if (!e.image) return false;
  }
  if (prepareOnly) return true;
  if (!e.keepable) return false;
  cairo_save(target);
  cairo_identity_matrix(target);
  cairo_new_path(target);
  for (const Span& s : e.opaque)
    cairo_rectangle(target, left + s.left, top + s.top, s.right - s.left, s.bottom - s.top);
  cairo_clip(target);
  // Opaque where painted: a copy.
  cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(target, e.image, left, top);
  cairo_paint(target);
  cairo_restore(target);
  return true;
}

void LayerCache::Redraw(Entry& e, const Layer& layer, cairo_t* target, const Canvas& canvas, const WorldRect& bounds) {
  e.parting = false;
  const int rows = cairo_image_surface_get_height(e.image);
  Begin(e, layer, target, canvas, bounds, 0, rows);
  DrawRows(e, layer, target, canvas, bounds, 0, rows);
  Finish(e);
}

void LayerCache::Begin(Entry& e, const Layer& layer, cairo_t* target, const Canvas& canvas, const WorldRect& bounds,
                       int top, int bottom) {
  const int width = cairo_image_surface_get_width(e.image), height = cairo_image_surface_get_height(e.image);
  if (top == 0) {
    e.runStart.assign(height, 0);
    e.runEnd.assign(height, 0);
    e.opaque.clear();
    e.outside.clear();
  }
  if (bottom <= top) return;
  cairo_t* cr = cairo_create(e.image);
  cairo_rectangle(cr, 0, top, width, bottom - top);
  cairo_clip(cr);
  if (!e.blank) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  cairo_matrix_t m;
  cairo_get_matrix(target, &m);
  m.x0 -= e.left;
  m.y0 -= e.top;
  cairo_set_matrix(cr, &m);
  {
    // All of the layer, also where it lies outside the canvas now: it may be scrolled into sight.
    CairoCanvas into(cr, canvas.Size(), canvas.PixelDensity(), sprites_, shadows_, bounds);
    into.PushClipRect(bounds);
    // Where the node's own elements are opaque, one run a row.
    layer.paintOwn(into);
    into.PopClip();
  }
  cairo_destroy(cr);
  cairo_surface_flush(e.image);
  const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(e.image));
  const size_t rowWords = static_cast<size_t>(cairo_image_surface_get_stride(e.image)) / 4;
  for (int y = top; y < bottom; ++y) {
    const uint32_t* row = pixels + y * rowWords;
    int x = 0;
    while (x < width && (row[x] >> 24) != 0xFF) ++x;
    e.runStart[y] = x;
    while (x < width && (row[x] >> 24) == 0xFF) ++x;
    e.runEnd[y] = x;
    if (e.runEnd[y] > e.runStart[y]) {
      if (!e.opaque.empty() && e.opaque.back().bottom == y && e.opaque.back().left == e.runStart[y] &&
          e.opaque.back().right == e.runEnd[y])
        e.opaque.back().bottom = y + 1;
      else
        e.opaque.push_back({y, y + 1, e.runStart[y], e.runEnd[y]});
    }
    // The rest as the own elements left it, to see whether the children draw there.
    e.outside.insert(e.outside.end(), row, row + e.runStart[y]);
    e.outside.insert(e.outside.end(), row + e.runEnd[y], row + width);
  }
}

void LayerCache::DrawRows(Entry& e, const Layer& layer, cairo_t* target, const Canvas& canvas, const WorldRect& bounds,
                          int top, int bottom) {
  if (bottom <= top) return;
  const int width = cairo_image_surface_get_width(e.image), height = cairo_image_surface_get_height(e.image);
  cairo_t* cr = cairo_create(e.image);
  // The band on whole pixels: the rows of neighbouring bands are never drawn twice.
  const bool whole = top == 0 && bottom == height;
  if (!whole) {
    cairo_rectangle(cr, 0, top, width, bottom - top);
    cairo_clip(cr);
  }
  cairo_matrix_t m;
  cairo_get_matrix(target, &m);
  m.x0 -= e.left;
  m.y0 -= e.top;
  cairo_set_matrix(cr, &m);
  WorldRect area = bounds;
  if (!whole) {
    // The band in canvas units, a pixel more each way, to pass over the nodes outside it.
    double x0 = 0.0, y0 = top - 1.0, x1 = width, y1 = bottom + 1.0;
    cairo_device_to_user(cr, &x0, &y0);
    cairo_device_to_user(cr, &x1, &y1);
    const float h = canvas.Size().y;
    const float upper = h - static_cast<float>(std::min(y0, y1)), lower = h - static_cast<float>(std::max(y0, y1));
    const float b = std::max(bounds.Bottom(), lower), t = std::min(bounds.Top(), upper);
    area = {bounds.x, b, bounds.width, std::max(0.0f, t - b)};
  }
  {
    CairoCanvas into(cr, canvas.Size(), canvas.PixelDensity(), sprites_, shadows_, bounds);
    into.PushClipRect(area);
    layer.paintChildren(into);
    into.PopClip();
  }
  cairo_destroy(cr);
}

void LayerCache::Finish(Entry& e) {
  cairo_surface_flush(e.image);
  const int width = cairo_image_surface_get_width(e.image), height = cairo_image_surface_get_height(e.image);
  const size_t rowWords = static_cast<size_t>(cairo_image_surface_get_stride(e.image)) / 4;
  const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(e.image));
  size_t k = 0;
  bool same = true;
  for (int y = 0; y < height && same; ++y) {
    const uint32_t* row = pixels + y * rowWords;
    for (int x = 0; x < width && same; ++x) {
      if (x == e.runStart[y]) x = e.runEnd[y];
      if (x >= width) break;
      same = row[x] == e.outside[k++];
    }
  }
  e.keepable = same && !e.opaque.empty();
  e.parting = false;
  e.runStart.clear();
  e.runEnd.clear();
  std::vector<uint32_t>().swap(e.outside);
}
