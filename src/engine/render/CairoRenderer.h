// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Renderer.h"

class Files;
class Log;

// Draws the tree depth first, in sibling order, into an ARGB32 image of the canvas at the
// device's pixel density. The image is kept between frames; hosts show it or save it. When the
// world reports that only some areas changed, only those are drawn again (clipped, over the
// kept image), unless damage tracking is switched off. Scrolled content is drawn on whole
// device pixels (see ScrollPlacement): when it moved, the kept pixels of its viewport are moved
// with it and only what came into sight is drawn.
class CairoRenderer : public Renderer {
 public:
  CairoRenderer(const Files& files, Log& log);
  ~CairoRenderer() override;

  // Device pixels per canvas unit (1 gives a 720-pixel-wide image).
  void SetPixelDensity(float density);
  float PixelDensity() const { return density_; }
  void SetBackground(Color color) {
    background_ = color;
    retained_ = false;
  }
  Color Background() const { return background_; }
  // On by default; off, every frame is drawn whole.
  void SetDamageTracking(bool on) { damageTracking_ = on; }

  // A rectangle of the image in device pixels (y down).
  struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
  };
  // The part of the image redrawn since the last call (the whole image after a full redraw;
  // empty when nothing was drawn), for hosts that copy only what changed.
  PixelRect TakeChangedArea();

  void Render(World& world) override;
  // Runs warm-up tasks for about `WarmUpSliceMicros` after a frame; a task that throws is
  // logged and dropped.
  void WarmUp(World& world) override;
  static constexpr double kWarmUpSliceMicros = 2000.0;

  // The last drawn image: premultiplied ARGB32 in native byte order (SDL's ARGB8888).
  const unsigned char* Pixels() const;
  int PixelWidth() const;
  int PixelHeight() const;
  int Stride() const;
  // Draws `node` and what it holds, as the window shows them, onto any canvas whose space is
  // that of the node's world (a page of a document, for instance).
  static void DrawSubtree(const Node& node, Canvas& canvas);

  // What the last Render took and how many pixels it redrew (the frame statistics).
  double LastDrawMicros() const { return lastDrawUs_; }
  uint64_t LastDrawnPixels() const { return lastPixels_; }
  // How many times a cached layer was drawn into its kept image (not painted from it).
  uint64_t LayerRedraws() const;
  // How many sprite rasters and shadow images were made so far, warm-ups included.
  uint64_t CacheFills() const;
  // Writes the last drawn image as PNG; false with a message when it cannot.
  bool WritePng(const std::string& path, std::string& error) const;

 private:
  static PixelRect Union(const PixelRect& a, const PixelRect& b);
  // Moves the rows of `rows` by `shift` device pixels down (up when negative), within it,
  // leaving out the rows marked in `skip` (from its top).
  void MoveRows(const PixelRect& rows, int shift, const std::vector<bool>& skip);
  void DrawArea(World& world, const PixelRect& area, bool partial, double sx, double sy);
  // Draws `overlay` and what it holds over the kept frame, outside `redrawn` (drawn already).
  void DrawOverlay(World& world, const Node& overlay, const PixelRect& redrawn, double sx, double sy);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  float density_ = 1.0f;
  Color background_ = Color::Hex(0xFFF8EE);
  double lastDrawUs_ = 0.0;
  uint64_t lastPixels_ = 0;
  bool retained_ = false;
  bool damageTracking_ = true;
  PixelRect changed_;
};
