// SPDX-License-Identifier: Apache-2.0
#include "engine/render/CairoRenderer.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/ChildClip.h"
#include "engine/render/LayerCache.h"
#include "engine/render/ScrollMove.h"
#include "engine/render/ScrollPlacement.h"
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
class CairoRendererWalk : public Renderer {
 public:
  // What the walk draws with, and where it is.
  struct Walk {
    // With `layers`, the children of nodes marked as cached layers are painted from their kept
    // image (drawn into `cr`); without, every node is drawn.
    LayerCache* layers = nullptr;
    cairo_t* cr = nullptr;
    // Device pixels per canvas unit down the image; 0 draws scrolled content where it lies
    // (a document's page).
    double pixelsPerUnit = 0.0;
    // The scrolled content the walk is in, the offset it is drawn from (device pixels), its
    // viewport's scale, and whether a layer in it was placed already (the walk is within it).
    const Node* page = nullptr;
    long pageFrom = 0;
    float pageScale = 1.0f;
    bool placed = false;
    // The canvas of the frame itself, whose drawing calls tell which nodes drew.
    const CairoCanvas* frame = nullptr;
  };

  void Render(World&) override {}
  static void Draw(const Node& node, const LayoutFrame& frame, Canvas& canvas, const Walk& walk) {
    if (!Visible(node)) return;
    if (walk.page && !walk.placed && node.IsCachedLayer())
      if (auto* pixels = dynamic_cast<CairoCanvas*>(&canvas)) {
        DrawPlaced(node, *pixels, walk);
        return;
      }
    const WorldRect rect = frame.World();
    bool clips = false;
    const Node* scrolled = nullptr;
    const bool shown = Overlaps(rect, canvas.ClipBounds());
    const bool noted = shown && walk.frame == &canvas;
    const uint64_t before = noted ? walk.frame->Drawings() : 0;
    for (const auto& element : node.Elements()) {
      if (shown) DrawElement(*element, canvas);
      if (auto* clip = dynamic_cast<const ChildClip*>(element.get())) {
        if (clip->ClipsChildren()) clips = true;
        if (!scrolled) scrolled = clip->ScrolledContent();
      }
    }
    if (noted) NoteDrew(node, walk.frame->Drawings() != before || node.IsCachedLayer());
    if (clips) canvas.PushClipRect(rect);
    if (!clips || (canvas.ClipBounds().width > 0 && canvas.ClipBounds().height > 0)) {
      if (!(walk.layers && node.IsCachedLayer() && DrawLayer(node, frame, clips, canvas, walk))) {
        for (const auto& child : ChildrenOf(node)) {
          if (child.get() == scrolled && walk.pixelsPerUnit > 0.0)
            DrawScrolled(*child, frame, canvas, walk);
          else
            Draw(*child, frame.Child(child->GetRect()), canvas, walk);
        }
      }
    }
    if (clips) canvas.PopClip();
  }

  // Whether `overlay` can be drawn by itself over the picture without it: nothing around it
  // clips, scrolls or keeps it in an image, and nothing is drawn after it.
  static bool DrawnAlone(const Node& overlay) {
    if (!Visible(overlay) || overlay.IsCachedLayer()) return false;
    for (const Node* n = &overlay; n->Parent(); n = n->Parent()) {
      const Node& parent = *n->Parent();
      if (!Visible(parent) || parent.IsCachedLayer() || ScrollPlacement::ContentOf(parent) == n) return false;
      for (const auto& element : parent.Elements())
        if (auto* clip = dynamic_cast<const ChildClip*>(element.get()); clip && clip->ClipsChildren()) return false;
      const auto& siblings = ChildrenOf(parent);
      auto it = std::find_if(siblings.begin(), siblings.end(), [n](const auto& c) { return c.get() == n; });
      for (++it; it != siblings.end(); ++it)
        if (LiesOver(**it)) return false;
    }
    return true;
  }

 private:
  // Whether a shown node of that subtree drew anything the last time it was drawn: where a
  // node draws may reach past its rectangle, so one drawn anywhere counts.
  static bool LiesOver(const Node& node) {
    if (!Visible(node)) return false;
    if (Drew(node)) return true;
    for (const auto& child : ChildrenOf(node))
      if (LiesOver(*child)) return true;
    return false;
  }

  // A scroll view's content, drawn from its step and moved to its place (on a canvas of
  // pixels; elsewhere where it lies).
  static void DrawScrolled(const Node& content, const LayoutFrame& viewport, Canvas& canvas, const Walk& walk) {
    auto* pixels = dynamic_cast<CairoCanvas*>(&canvas);
    if (!pixels) return Draw(content, viewport.Child(content.GetRect()), canvas, walk);
    ScrollPlacement::Offsets offsets;
    Walk in = walk;
    in.page = &content;
    in.pageScale = viewport.scale.y;
    const ScrollPlacement::Place place =
        ScrollPlacement::PlaceContent(content, in.pageScale, walk.pixelsPerUnit, offsets);
    in.pageFrom = place.from;
    in.placed = false;
    pixels->PushShift(place.down);
    Draw(content, viewport.Child(content.GetRect()), canvas, in);
    pixels->PopShift();
  }

  // A cached layer in scrolled content, drawn from its own place.
  static void DrawPlaced(const Node& layer, CairoCanvas& canvas, const Walk& walk) {
    ScrollPlacement::Offsets offsets;
    const ScrollPlacement::Place place =
        ScrollPlacement::PlaceLayer(layer, *walk.page, walk.pageFrom, walk.pageScale, walk.pixelsPerUnit, offsets);
    Walk in = walk;
    in.placed = true;
    canvas.PushShift(place.down);
    Draw(layer, layer.Frame(), canvas, in);
    canvas.PopShift();
  }

  // Hands `use` the layer of `node`: its own elements, and its children within its rectangle
  // when it clips them; layers inside a layer are drawn into its image as plain nodes.
  template <typename Use>
  static auto WithLayer(const Node& node, const LayoutFrame& frame, bool clips, const Walk& walk, Use&& use) {
    const WorldRect rect = frame.World();
    Walk inside = walk;
    inside.layers = nullptr;
    inside.cr = nullptr;
    inside.placed = true;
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
                                      Draw(*child, frame.Child(child->GetRect()), into, inside);
                                    if (clips) into.PopClip();
                                  }};
    return use(layer);
  }

  // The node's own elements (its background, its shadow) are drawn each time and its children
  // painted from the kept image.
  static bool DrawLayer(const Node& node, const LayoutFrame& frame, bool clips, Canvas& canvas, const Walk& walk) {
    return WithLayer(node, frame, clips, walk,
                     [&](const LayerCache::Layer& layer) { return walk.layers->Draw(layer, walk.cr, canvas); });
  }

 public:
  // Draws the image of `node`, a cached layer, where it lies, whether it is shown or not, and
  // placed as the frame's walk places it; with `parts` above 1, the next part of it.
  static void PrepareLayer(const Node& node, CairoCanvas& canvas, LayerCache& layers, cairo_t* cr, double pixelsPerUnit,
                           int parts) {
    if (!node.IsCachedLayer() || !Visible(node)) return;
    // The scroll views' contents around it, outermost first; a layer within a layer is drawn
    // into the outer one's image.
    std::vector<const Node*> pages;
    for (const Node* n = &node; n->Parent(); n = n->Parent()) {
      if (n != &node && n->IsCachedLayer()) return;
      if (ScrollPlacement::ContentOf(*n->Parent()) == n) pages.insert(pages.begin(), n);
    }
    ScrollPlacement::Offsets offsets;
    Walk walk{&layers, cr, pixelsPerUnit};
    long down = 0;
    for (const Node* page : pages) {
      walk.page = page;
      walk.pageScale = page->Parent()->Frame().scale.y;
      const ScrollPlacement::Place place = ScrollPlacement::PlaceContent(*page, walk.pageScale, pixelsPerUnit, offsets);
      walk.pageFrom = place.from;
      down += place.down;
    }
    if (walk.page)
      down += ScrollPlacement::PlaceLayer(node, *walk.page, walk.pageFrom, walk.pageScale, pixelsPerUnit, offsets).down;
    walk.placed = walk.page != nullptr;
    canvas.PushShift(down);
    const LayoutFrame frame = node.Frame();
    bool clips = false;
    for (const auto& element : node.Elements())
      if (auto* clip = dynamic_cast<const ChildClip*>(element.get()); clip && clip->ClipsChildren()) clips = true;
    WithLayer(node, frame, clips, walk,
              [&](const LayerCache::Layer& layer) { layers.Prepare(layer, cr, canvas, parts); });
    canvas.PopShift();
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
  // The areas to draw, in whole device pixels (y down).
  std::vector<PixelRect> areas;
  const Node* overlay = damage.overlay.Get();
  const bool overlaid =
      overlay && damageTracking_ && retained_ && !damage.full && CairoRendererWalk::DrawnAlone(*overlay);
  const bool partial = damageTracking_ && retained_ && !damage.full && (!overlay || overlaid);
  if (!partial) {
    areas.push_back({0, 0, pw, ph});
  } else if (!damage.viewport) {
    areas.push_back(ScrollMove::ToPixels(damage.area, size, sx, sy, pw, ph));
  } else if (ScrollMove move; move.Plan(damage, size, sx, sy, pw, ph)) {
    if (move.moved.width > 0) MoveRows(move.moved, move.shift, move.redrawnRows);
    areas = std::move(move.redraw);
    changed_ = Union(changed_, move.moved);
  } else if (!ScrollMove::Clips(*damage.viewport)) {
    areas.push_back({0, 0, pw, ph});
  } else {
    // The viewport clips what scrolled in it: drawing it again is enough.
    WorldRect d = damage.viewport->GetWorldRect();
    if (damage.area.width > 0.0f && damage.area.height > 0.0f) {
      const float l = std::min(d.Left(), damage.area.Left()), r = std::max(d.Right(), damage.area.Right());
      const float b = std::min(d.Bottom(), damage.area.Bottom()), t = std::max(d.Top(), damage.area.Top());
      d = {l, b, r - l, t - b};
    }
    areas.push_back(ScrollMove::ToPixels(d, size, sx, sy, pw, ph));
  }
  std::erase_if(areas, [](const PixelRect& a) { return a.width <= 0 || a.height <= 0; });
  if (!areas.empty()) impl_->layers.Sweep();
  uint64_t pixels = 0;
  for (const PixelRect& area : areas) {
    DrawArea(world, area, partial, sx, sy);
    changed_ = Union(changed_, area);
    pixels += static_cast<uint64_t>(area.width) * static_cast<uint64_t>(area.height);
  }
  if (overlaid) {
    // Drawn outside the area drawn already, wherever it reaches (past its rectangle too).
    const PixelRect whole{0, 0, pw, ph};
    if (areas.empty()) impl_->layers.Sweep();
    const PixelRect redrawn = areas.empty() ? PixelRect{} : areas.front();
    DrawOverlay(world, *overlay, redrawn, sx, sy);
    changed_ = Union(changed_, whole);
    pixels = static_cast<uint64_t>(pw) * static_cast<uint64_t>(ph);
    areas.push_back(whole);
  }
  if (!areas.empty()) cairo_surface_flush(impl_->surface);
  retained_ = true;
  lastPixels_ = pixels;
  lastDrawUs_ = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count();
}

CairoRenderer::PixelRect CairoRenderer::Union(const PixelRect& a, const PixelRect& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

void CairoRenderer::MoveRows(const PixelRect& rows, int shift, const std::vector<bool>& skip) {
  // Row by row, in the order that reads each row before it is overwritten; rows drawn again
  // afterwards are not written (which never overwrites a row before it is read).
  cairo_surface_flush(impl_->surface);
  unsigned char* data = cairo_image_surface_get_data(impl_->surface);
  const int stride = cairo_image_surface_get_stride(impl_->surface);
  const size_t bytes = static_cast<size_t>(rows.width) * 4;
  const int first = shift < 0 ? rows.y : rows.y + rows.height - 1;
  const int step = shift < 0 ? 1 : -1;
  const int count = rows.height - std::abs(shift);
  for (int k = 0, y = first; k < count; ++k, y += step) {
    if (static_cast<size_t>(y - rows.y) < skip.size() && skip[static_cast<size_t>(y - rows.y)]) continue;
    unsigned char* to = data + static_cast<size_t>(y) * stride + static_cast<size_t>(rows.x) * 4;
    std::memmove(to, to - static_cast<ptrdiff_t>(shift) * stride, bytes);
  }
  cairo_surface_mark_dirty_rectangle(impl_->surface, rows.x, rows.y, rows.width, rows.height);
}

void CairoRenderer::DrawArea(World& world, const PixelRect& area, bool partial, double sx, double sy) {
  const Vec2 size = world.CanvasSize();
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
    CairoRendererWalk::Walk walk{damageTracking_ ? &impl_->layers : nullptr, cr, sy};
    walk.frame = &canvas;
    CairoRendererWalk::Draw(root, root.Frame(), canvas, walk);
    if (partial) canvas.PopClip();
  }
  cairo_destroy(cr);
}

void CairoRenderer::DrawOverlay(World& world, const Node& overlay, const PixelRect& redrawn, double sx, double sy) {
  const Vec2 size = world.CanvasSize();
  cairo_t* cr = cairo_create(impl_->surface);
  // Everywhere but the area drawn whole already, which holds the overlay too.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(impl_->surface),
                  cairo_image_surface_get_height(impl_->surface));
  if (redrawn.width > 0 && redrawn.height > 0) cairo_rectangle(cr, redrawn.x, redrawn.y, redrawn.width, redrawn.height);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_scale(cr, sx, sy);
  {
    CairoCanvas canvas(cr, size, density_, impl_->sprites, &impl_->shadows);
    CairoRendererWalk::Walk walk{&impl_->layers, cr, sy};
    walk.frame = &canvas;
    CairoRendererWalk::Draw(overlay, overlay.Frame(), canvas, walk);
  }
  cairo_destroy(cr);
}

void CairoRenderer::WarmUp(World& world) {
  const std::vector<World::LayerToPrepare> layers = world.TakeLayersToPrepare();
  // Kept images are made on the frame's pixel grid, and only where frames are kept.
  if (!layers.empty() && impl_->surface && retained_ && damageTracking_) {
    const Vec2 size = world.CanvasSize();
    const double sx = cairo_image_surface_get_width(impl_->surface) / size.x;
    const double sy = cairo_image_surface_get_height(impl_->surface) / size.y;
    cairo_t* cr = cairo_create(impl_->surface);
    cairo_scale(cr, sx, sy);
    {
      CairoCanvas canvas(cr, size, density_, impl_->sprites, &impl_->shadows);
      for (const World::LayerToPrepare& layer : layers)
        if (const Node* n = layer.node.Get())
          world.Invoke(nullptr, "prepare-layer",
                       [&] { CairoRendererWalk::PrepareLayer(*n, canvas, impl_->layers, cr, sy, layer.parts); });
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
  CairoRendererWalk::Draw(node, node.Frame(), canvas, {});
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
