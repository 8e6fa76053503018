// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/render/CairoRenderer.h"

// Largest difference of any channel between two renderers' frames; -1 when their sizes differ.
inline int PixelDifference(const CairoRenderer& a, const CairoRenderer& b) {
  if (a.PixelWidth() != b.PixelWidth() || a.PixelHeight() != b.PixelHeight()) return -1;
  int worst = 0;
  for (int y = 0; y < a.PixelHeight(); ++y) {
    const unsigned char* ra = a.Pixels() + static_cast<size_t>(y) * a.Stride();
    const unsigned char* rb = b.Pixels() + static_cast<size_t>(y) * b.Stride();
    for (int i = 0; i < a.PixelWidth() * 4; ++i) worst = std::max(worst, std::abs(ra[i] - rb[i]));
  }
  return worst;
}
