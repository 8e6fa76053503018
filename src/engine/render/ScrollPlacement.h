// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Renderer.h"

// Where the renderer draws what scrolls, so that scrolled pixels move exactly. Positions in
// floats are not exact multiples of a device pixel (at 1.5 pixels a unit, one is 2/3 unit),
// and shapes drawn a hair apart differ by a few levels at their antialiased edges: moved
// pixels would not match a fresh drawing. So a scroll view's content is drawn with its
// offset at a whole multiple of kStep device pixels and moved from there to its place by
// whole pixels: between two steps, every frame draws it from the same coordinates, and its
// pixels at one scroll position are those of another, moved, to the bit (at a step, as
// closely as floats allow). A cached layer in it is drawn from an offset of its own, the same
// at every scroll position: its kept image, its pixels moved with the page and a fresh drawing
// of it always agree.
class ScrollPlacement : public Renderer {
 public:
  // The content's offset in device pixels: `offset` in units of its viewport, whose units are
  // `scale` canvas units, at `pixelsPerUnit` device pixels per canvas unit.
  static long Pixels(float offset, float scale, double pixelsPerUnit);
  // The child of `node` that scrolls in it, if any.
  static const Node* ContentOf(const Node& node);

  // Offsets set for a drawing, set back (last first) when it goes.
  class Offsets {
   public:
    Offsets() = default;
    Offsets(const Offsets&) = delete;
    Offsets& operator=(const Offsets&) = delete;
    ~Offsets();
    void SetY(const Node& node, float y);

   private:
    std::vector<std::pair<const Node*, Vec2>> saved_;
  };

  static constexpr long kStep = 4096;

  // Where content is drawn from: its offset then, in device pixels, and how many device pixels
  // down that drawing is moved to its place.
  struct Place {
    long from = 0;
    long down = 0;
  };
  // Stands `content` where it is drawn from.
  static Place PlaceContent(const Node& content, float scale, double pixelsPerUnit, Offsets& offsets);
  // Stands `content`, drawn from `contentFrom`, where `layer`, which lies in it, is drawn from.
  static Place PlaceLayer(const Node& layer, const Node& content, long contentFrom, float scale, double pixelsPerUnit,
                          Offsets& offsets);

  void Render(World&) override {}
};
