// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Weak.h"

class Canvas;
class Node;
class ShadowCache;
class SpriteCache;

// The kept pixels of the nodes marked as cached layers, one image each, under a byte budget.
//
// A layer's node draws its own elements (a card's background and shadow) every frame; its
// children are painted from the image. The image holds the node's own elements with the
// children over them, and is painted only where those elements are opaque: there it equals a
// direct drawing, whatever lies behind. A layer whose children draw where the node is not
// opaque is drawn directly, as any node.
//
// The image is out of date when the node reports a change inside it, or when it no longer
// lies on the same pixel grid (moved by a fraction of a pixel, resized, another density). It
// is drawn when two frames in a row draw the layer in the same state and place: the first
// time, just shown or changed (or moving, as a finger scrolls), the layer is drawn directly,
// which costs less than drawing its image and painting that.
// It covers the node's rectangle, grown by kMargin on each side unless the node clips its
// children.
class LayerCache {
 public:
  static constexpr float kMargin = 48.0f;  // canvas units
  static constexpr size_t kDefaultBudget = 16u << 20;

  LayerCache(SpriteCache& sprites, ShadowCache* shadows, size_t budgetBytes = kDefaultBudget)
      : sprites_(sprites), shadows_(shadows), budget_(budgetBytes) {}
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  // What a layer is drawn with: the node's rectangle in canvas units and its scale, whether
  // it clips its children, and how to draw its own elements and its children onto a canvas.
  struct Layer {
    const Node& node;
    WorldRect world;
    Vec2 scale;
    bool clips = false;
    std::function<void(Canvas&)> paintOwn;
    std::function<void(Canvas&)> paintChildren;
  };
  // Paints the children of `layer` onto `target` (whose user space is that of `canvas`),
  // after its own elements were drawn there. False when they cannot be kept (too large, or
  // drawn where the node is not opaque): the caller draws them.
  bool Draw(const Layer& layer, cairo_t* target, const Canvas& canvas);
  // Draws the image of `layer` now, unless it is kept already, without painting it: the next
  // frame that draws the layer there, unchanged, paints the image. With `parts` above 1 it
  // takes that many calls, each drawing the next band of the image's rows (the node's own
  // elements and its children), the last finishing the image; a change of the layer
  // meanwhile starts over.
  void Prepare(const Layer& layer, cairo_t* target, const Canvas& canvas, int parts = 1);
  // Once before each frame is drawn: gives up the images of nodes that are gone or no longer
  // layers.
  void Sweep();

  size_t Count() const { return entries_.size(); }
  size_t Bytes() const;
  // How many times a layer was drawn into its image (not painted from it).
  uint64_t Redraws() const { return redraws_; }

 private:
  struct Span {
    int top = 0, bottom = 0, left = 0, right = 0;  // image pixels, end exclusive
  };
  struct Entry {
    Weak<Node> node;
    cairo_surface_t* image = nullptr;
    std::vector<Span> opaque;  // where the image is painted
    bool keepable = false;     // false: the children draw outside `opaque`
    uint64_t version = 0;
    double x = 0.0, y = 0.0;  // the node's top-left corner in device pixels when drawn
    // The state it was last asked to be drawn in.
    uint64_t seenFrame = 0;  // 0: never
    uint64_t seenVersion = 0;
    double seenX = 0.0, seenY = 0.0;
    int left = 0, top = 0;  // where the image's pixel (0, 0) lay then
    float width = 0.0f, height = 0.0f, density = 0.0f;
    Vec2 scale;
    uint64_t used = 0;
    // An image being made a band of rows at a time: where it is made for, the next row to
    // draw, and what the node's own elements left around their opaque part.
    bool parting = false;
    bool blank = false;  // made since the last drawing into it: still transparent
    int nextRow = 0;
    uint64_t partVersion = 0;
    double partX = 0.0, partY = 0.0;
    float partWidth = 0.0f, partHeight = 0.0f, partDensity = 0.0f;
    Vec2 partScale;
    std::vector<int> runStart, runEnd;
    std::vector<uint32_t> outside;
  };
  Entry& EntryFor(const Node& node);
  bool Update(const Layer& layer, cairo_t* target, const Canvas& canvas, bool prepareOnly, int parts = 1);
  void Redraw(Entry& e, const Layer& layer, cairo_t* target, const Canvas& canvas, const WorldRect& bounds);
  // The three stages of Redraw: the node's own elements within rows [top, bottom) of the image
  // and where they are opaque (from row 0 on, band after band); the children within such rows;
  // whether the children kept off the rest.
  void Begin(Entry& e, const Layer& layer, cairo_t* target, const Canvas& canvas, const WorldRect& bounds, int top,
             int bottom);
  void DrawRows(Entry& e, const Layer& layer, cairo_t* target, const Canvas& canvas, const WorldRect& bounds, int top,
                int bottom);
  void Finish(Entry& e);
  // Notes the state a complete image of `e` stands for, its top-left at (x, y) in pixels.
  void Kept(Entry& e, const Layer& layer, const Canvas& canvas, double x, double y);
  // A fresh image of `width` x `height` for `e` whose pixel (0, 0) lies at (left, top).
  bool Allocate(Entry& e, int width, int height, int left, int top);
  void KeepWithinBudget(const Entry& keep);

  SpriteCache& sprites_;
  ShadowCache* shadows_;
  size_t budget_;
  std::vector<Entry> entries_;
  uint64_t clock_ = 0;
  uint64_t frame_ = 0;  // counted by Sweep, once a frame
  uint64_t redraws_ = 0;
};
