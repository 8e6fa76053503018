// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Vec2.h"

// Where the canvas sits in a window. The canvas is a phone-shaped column 720 units wide; its
// height follows the window's aspect but never drops below 1280 units. A window taller than
// 720:1280 is filled by a taller canvas; a wider one shows the 720x1280 column centred at
// full height, with the background beside it. The canvas is drawn at the drawable's pixel
// density, so a 2x (HiDPI) display gets twice the pixels per unit.
class WindowLayout {
 public:
  static constexpr float kCanvasWidth = 720.0f;
  static constexpr float kMinCanvasHeight = 1280.0f;

  WindowLayout() = default;
  // The window's size in points and its drawable's size in pixels.
  WindowLayout(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  bool Valid() const { return valid_; }
  Vec2 CanvasSize() const { return canvas_; }
  // Drawable pixels per canvas unit.
  float PixelDensity() const { return density_; }
  // A window point (y down) in canvas units (y up); points beside the column map outside it.
  Vec2 ToCanvas(float windowX, float windowY) const;
  // The column's left and top edge in drawable pixels, for an image of `imageWidth` x
  // `imageHeight` pixels drawn at the pixel density.
  int PixelLeft(int imageWidth) const;
  int PixelTop(int imageHeight) const;

 private:
  bool valid_ = false;
  Vec2 canvas_{kCanvasWidth, kMinCanvasHeight};
  float density_ = 1.0f;
  // The column in window points.
  float left_ = 0.0f, top_ = 0.0f, width_ = kCanvasWidth, height_ = kMinCanvasHeight;
  int pixelWidth_ = 0, pixelHeight_ = 0;
};
