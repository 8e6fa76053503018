// SPDX-License-Identifier: Apache-2.0
#include "growth/BandLabels.h"

#include <algorithm>

std::vector<float> SpreadApart(std::vector<float> c, float gap, float low, float high) {
  if (c.empty()) return c;
  const size_t n = c.size();
  // Upwards from the lowest: each at least a gap above the one below it, none below low.
  c[0] = std::max(c[0], low);
  for (size_t i = 1; i < n; ++i) c[i] = std::max(c[i], c[i - 1] + gap);
  // Down from the top when the last one went past high, keeping the gaps.
  if (c[n - 1] > high) {
    c[n - 1] = high;
    for (size_t i = n - 1; i-- > 0;) c[i] = std::min(c[i], c[i + 1] - gap);
  }
  // Not enough room for all: the stack starts at low, gaps kept.
  if (c[0] < low) {
    c[0] = low;
    for (size_t i = 1; i < n; ++i) c[i] = std::max(c[i], c[i - 1] + gap);
  }
  return c;
}
