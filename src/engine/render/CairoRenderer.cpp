// SPDX-License-Identifier: Apache-2.0
#include "engine/render/CairoRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/ChildClip.h"
#include "engine/render/LayerCache.h"
#include "engine/render/ShadowCache.h"
#include "engine/render/SpriteCache.h"

namespace {
// Drawing may spill a little past a node's rectangle (shadows, text); nodes are skipped only
// when they are this far outside the clip.
constexpr float kCullMargin = 48.0f;

bool Overlaps(const WorldRect& a, const WorldRect& b) {
  return a.Left() - kCullMargin < b.Right() && a.Right() + kCullMargin > b.Left() &&
         a.Bottom() - kCullMargin < b.Top() && a.Top() + kCullMargin > b.Bottom();
}
}  // namespace

struct CairoRenderer::Impl {
  Impl(const Files& files, Log& log) : sprites(files, log), layers(sprites, &shadows) {}
  ~Impl() {
    if (surface) cairo_surface_destroy(surface);
  }
  SpriteCache sprites;
  ShadowCache shadows;
  LayerCache layers;
  cairo_surface_t* surface = nullptr;
};

// Walks the tree for the renderer; a friend-free helper over Renderer's protected statics.
// With `layers`, the children of nodes marked as cached layers are painted from their kept
// image (drawn into `cr`); without, every node is drawn.
class CairoRendererWalk : public Renderer {
 public:
  void Render(World&) override {}
  static void Draw(const Node& node, const LayoutFrame& frame, Canvas& canvas, LayerCache* layers = nullptr,
                   cairo_t* cr = nullptr) {
    if (!Visible(node)) return;
    const WorldRect rect = frame.World();
    bool clips = false;
    const bool shown = Overlaps(rect, canvas.ClipBounds());
    for (const auto& element : node.Elements()) {
      if (shown) DrawElement(*element, canvas);
      if (auto* clip = dynamic_cast<const ChildClip*>(element.get()); clip && clip->ClipsChildren()) clips = true;
    }
    if (clips) canvas.PushClipRect(rect);
    if (!clips || (canvas.ClipBounds().width > 0 && canvas.ClipBounds().height > 0)) {
      if (!(layers && node.IsCachedLayer() && DrawLayer(node, frame, clips, canvas, *layers, cr)))
        for (const auto& child : ChildrenOf(node)) Draw(*child, frame.Child(child->GetRect()), canvas, layers, cr);
    }
    if (clips) canvas.PopClip();
  }

 private:
  // The node's own elements (its background, its shadow) are drawn each time and its children
  // painted from the kept image; layers inside a layer are drawn into its image as plain nodes.
  static bool DrawLayer(const Node& node, const LayoutFrame& frame, bool clips, Canvas& canvas, LayerCache& layers,
                        cairo_t* cr) {
    const WorldRect rect = frame.World();
    const LayerCache::Layer layer{node,
                                  rect,
                                  frame.scale,
                                  clips,
                                  [&](Canvas& into) {
                                    for (const auto& element : node.Elements()) DrawElement(*element, into);
                                  },
                                  [&](Canvas& into) {
                                    if (clips) into.PushClipRect(rect);
                                    for (const auto& child : ChildrenOf(node))
                                      Draw(*child, frame.Child(child->GetRect()), into);
                                    if (clips) into.PopClip();
                                  }};
    return layers.Draw(layer, cr, canvas);
  }

 public:
  // Draws the image of `node`, a cached layer, where it lies, whether it is shown or not.
  static void PrepareLayer(const Node& node, Canvas& canvas, LayerCache& layers, cairo_t* cr) {
    if (!node.IsCachedLayer() || !Visible(node)) return;
    const LayoutFrame frame = node.Frame();
    bool clips = false;
    for (const auto& element : node.Elements())
      if (auto* clip = dynamic_cast<const ChildClip*>(element.get()); clip && clip->ClipsChildren()) clips = true;
    const WorldRect rect = frame.World();
    const LayerCache::Layer layer{node,
                                  rect,
                                  frame.scale,
                                  clips,
                                  [&](Canvas& into) {
                                    for (const auto& element : node.Elements()) DrawElement(*element, into);
                                  },
                                  [&](Canvas& into) {
                                    if (clips) into.PushClipRect(rect);
                                    for (const auto& child : ChildrenOf(node))
                                      Draw(*child, frame.Child(child->GetRect()), into);
                                    if (clips) into.PopClip();
                                  }};
    layers.Prepare(layer, cr, canvas);
  }
};

CairoRenderer::CairoRenderer(const Files& files, Log& log) : impl_(std::make_unique<Impl>(files, log)) {}
CairoRenderer::~CairoRenderer() = default;

void CairoRenderer::SetPixelDensity(float density) {
  if (!(density > 0.0f && std::isfinite(density)) || density == density_) return;
  density_ = density;
  retained_ = false;
}

void CairoRenderer::Render(World& world) {
  const auto started = std::chrono::steady_clock::now();
  world.SetPixelDensity(density_);
  // Without tracking the damage is left to a renderer that tracks it (a full redraw to compare).
  const World::Damage damage = damageTracking_ ? world.TakeDamage() : World::Damage{};
  const Vec2 size = world.CanvasSize();
  const int pw = std::max(1, static_cast<int>(std::lround(size.x * density_)));
  const int ph = std::max(1, static_cast<int>(std::lround(size.y * density_)));
  if (!impl_->surface || cairo_image_surface_get_width(impl_->surface) != pw ||
      cairo_image_surface_get_height(impl_->surface) != ph) {
    if (impl_->surface) cairo_surface_destroy(impl_->surface);
    impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    retained_ = false;
  }
  const double sx = static_cast<double>(pw) / size.x, sy = static_cast<double>(ph) / size.y;
  // The area to draw, in whole device pixels (y down), one pixel wider for antialiasing.
  PixelRect area{0, 0, pw, ph};
  const bool partial = damageTracking_ && retained_ && !damage.full;
  if (partial) {
    const WorldRect& d = damage.area;
    const int x0 = std::max(0, static_cast<int>(std::floor(d.Left() * sx)) - 1);
    const int x1 = std::min(pw, static_cast<int>(std::ceil(d.Right() * sx)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor((size.y - d.Top()) * sy)) - 1);
    const int y1 = std::min(ph, static_cast<int>(std::ceil((size.y - d.Bottom()) * sy)) + 1);
    area = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  if (area.width > 0 && area.height > 0) {
    cairo_t* cr = cairo_create(impl_->surface);
    if (partial) {
      cairo_rectangle(cr, area.x, area.y, area.width, area.height);
      cairo_clip(cr);
    }
    cairo_set_source_rgba(cr, background_.r, background_.g, background_.b, 1.0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_scale(cr, sx, sy);
    {
      CairoCanvas canvas(cr, size, density_, impl_->sprites, &impl_->shadows);
      // The same area in canvas units: nodes outside it are passed over.
      if (partial)
        canvas.PushClipRect({static_cast<float>(area.x / sx), static_cast<float>(size.y - (area.y + area.height) / sy),
                             static_cast<float>(area.width / sx), static_cast<float>(area.height / sy)});
      const Node& root = world.Root();
      // A full redraw to compare draws every layer afresh, as it draws everything.
      impl_->layers.Sweep();
      CairoRendererWalk::Draw(root, root.Frame(), canvas, damageTracking_ ? &impl_->layers : nullptr, cr);
      if (partial) canvas.PopClip();
    }
    cairo_destroy(cr);
    cairo_surface_flush(impl_->surface);
  }
  retained_ = true;
  if (changed_.width <= 0 || changed_.height <= 0) {
    changed_ = area;
  } else if (area.width > 0 && area.height > 0) {
    const int x0 = std::min(changed_.x, area.x), y0 = std::min(changed_.y, area.y);
    const int x1 = std::max(changed_.x + changed_.width, area.x + area.width);
    const int y1 = std::max(changed_.y + changed_.height, area.y + area.height);
    changed_ = {x0, y0, x1 - x0, y1 - y0};
  }
  lastPixels_ = static_cast<uint64_t>(area.width) * static_cast<uint64_t>(area.height);
  lastDrawUs_ = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();
}

void CairoRenderer::WarmUp(World& world) {
  const std::vector<Weak<Node>> layers = world.TakeLayersToPrepare();
  // Kept images are made on the frame's pixel grid, and only where frames are kept.
  if (!layers.empty() && impl_->surface && retained_ && damageTracking_) {
    const Vec2 size = world.CanvasSize();
    const double sx = cairo_image_surface_get_width(impl_->surface) / size.x;
    const double sy = cairo_image_surface_get_height(impl_->surface) / size.y;
    cairo_t* cr = cairo_create(impl_->surface);
    cairo_scale(cr, sx, sy);
    {
      CairoCanvas canvas(cr, size, density_, impl_->sprites, &impl_->shadows);
      for (const Weak<Node>& node : layers)
        if (const Node* n = node.Get())
          world.Invoke(nullptr, "prepare-layer",
                       [&] { CairoRendererWalk::PrepareLayer(*n, canvas, impl_->layers, cr); });
    }
    cairo_destroy(cr);
  }
  if (world.PendingWarmUps() == 0) return;
  const auto started = std::chrono::steady_clock::now();
  // Text drawn here must land on the scratch image, or its glyphs are never rasterised.
  constexpr int kScratchWidth = 512, kScratchHeight = 128;
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScratchWidth, kScratchHeight);
  cairo_t* cr = cairo_create(scratch);
  cairo_scale(cr, density_, density_);
  {
    CairoCanvas canvas(cr, {kScratchWidth / density_, kScratchHeight / density_}, density_, impl_->sprites,
                       &impl_->shadows);
    do {
      World::WarmUpTask task = world.TakeWarmUp();
      if (!task) break;
      world.Invoke(nullptr, "warm-up", [&] { task(canvas); });
    } while (world.PendingWarmUps() > 0 &&
             std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count() <
                 kWarmUpSliceMicros);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
}

uint64_t CairoRenderer::CacheFills() const { return impl_->sprites.Rasterised() + impl_->shadows.Drawn(); }

CairoRenderer::PixelRect CairoRenderer::TakeChangedArea() {
  const PixelRect r = changed_;
  changed_ = {};
  return r;
}

void CairoRenderer::DrawSubtree(const Node& node, Canvas& canvas) {
  // Hidden ancestors hide the subtree in the window; the walk checks only the node itself.
  for (const Node* up = node.Parent(); up; up = up->Parent())
    if (!up->ActiveSelf() || up->IsDestroyed()) return;
  CairoRendererWalk::Draw(node, node.Frame(), canvas);
}

const unsigned char* CairoRenderer::Pixels() const {
  return impl_->surface ? cairo_image_surface_get_data(impl_->surface) : nullptr;
}
int CairoRenderer::PixelWidth() const { return impl_->surface ? cairo_image_surface_get_width(impl_->surface) : 0; }
int CairoRenderer::PixelHeight() const { return impl_->surface ? cairo_image_surface_get_height(impl_->surface) : 0; }
int CairoRenderer::Stride() const { return impl_->surface ? cairo_image_surface_get_stride(impl_->surface) : 0; }

uint64_t CairoRenderer::LayerRedraws() const { return impl_->layers.Redraws(); }

bool CairoRenderer::WritePng(const std::string& path, std::string& error) const {
  if (!impl_->surface) {
    error = "nothing has been drawn yet";
    return false;
  }
  const cairo_status_t status = cairo_surface_write_to_png(impl_->surface, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}
