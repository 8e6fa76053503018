// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "engine/core/Renderer.h"
#include "engine/core/World.h"
#include "engine/render/CairoRenderer.h"

// Plans a frame in which a scroll view's content moved and nothing else in its viewport
// changed. The content is drawn on whole device pixels (see ScrollPlacement): the kept rows of
// the viewport are moved by `shift` and only `redraw` is drawn again (what came into sight,
// the viewport's partly covered edge pixels, whatever does not scroll with the content but
// reaches into the viewport, where it was and where its moved pixels went, and the frame's
// other changed areas). Rows an opaque band hides (a header laid over the viewport's top)
// are neither moved nor drawn.
class ScrollMove : public Renderer {
 public:
  using PixelRect = CairoRenderer::PixelRect;
  PixelRect moved;  // the rows moved, in device pixels (y down); empty when none
  int shift = 0;    // device pixels down
  std::vector<PixelRect> redraw;
  // Per row of `moved`, from its top: whether an area to draw spans it whole, so moving pixels
  // into it can be left out.
  std::vector<bool> redrawnRows;

  // False when moving is not safe: the viewport lies in a cached layer or does not clip, or
  // too much reaches into it to be worth it.
  bool Plan(const World::Damage& damage, Vec2 canvasSize, double sx, double sy, int pw, int ph);
  // The changed world area in device pixels, one pixel wider for antialiasing, within the image.
  static PixelRect ToPixels(const WorldRect& area, Vec2 canvasSize, double sx, double sy, int pw, int ph);

  // Whether the node clips its children to its rectangle.
  static bool Clips(const Node& node);

  void Render(World&) override {}

 private:
  struct Probe;
  void Visit(const Node& node, const LayoutFrame& frame, WorldRect clip, Probe& probe);
};
