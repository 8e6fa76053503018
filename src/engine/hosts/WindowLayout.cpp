// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/WindowLayout.h"

#include <cmath>

// Fits the canvas column into the window once, at construction; the other methods convert with the
// stored result. A size of zero or less leaves the defaults and Valid() false.
WindowLayout::WindowLayout(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
  valid_ = true;
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  const float w = static_cast<float>(windowWidth), h = static_cast<float>(windowHeight);
  // Cross-multiplied aspect test: 450x800 gives 576000 on both sides and counts as tall.
  if (h * kCanvasWidth >= w * kMinCanvasHeight) {
    // Tall: the column is the whole window and the canvas grows downwards.
    canvas_ = {kCanvasWidth, std::round(kCanvasWidth * h / w)};
    width_ = w;
    height_ = h;
    left_ = top_ = 0.0f;
    density_ = static_cast<float>(pixelWidth) / kCanvasWidth;
  } else {
    canvas_ = {kCanvasWidth, kMinCanvasHeight};
    height_ = h;
    // An 800x800 window gets a 450-wide column with left_ at 175.
    width_ = h * kCanvasWidth / kMinCanvasHeight;
    left_ = (w - width_) * 0.5f;
    top_ = 0.0f;
    density_ = static_cast<float>(pixelHeight) / kMinCanvasHeight;
  }
}

// y flips: in a 450x800 window, (225, 0) maps to (360, 1280).
Vec2 WindowLayout::ToCanvas(float x, float y) const {
  return {(x - left_) / width_ * canvas_.x, canvas_.y - (y - top_) / height_ * canvas_.y};
}

int WindowLayout::PixelLeft(int imageWidth) const { return (pixelWidth_ - imageWidth) / 2; }

int WindowLayout::PixelTop(int imageHeight) const { return (pixelHeight_ - imageHeight) / 2; }
