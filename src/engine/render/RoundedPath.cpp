// SPDX-License-Identifier: Apache-2.0
#include "engine/render/RoundedPath.h"

#include <algorithm>

namespace {
// Builds the outline only; filling or stroking it is left to the caller.
constexpr double kPi = 3.14159265358979323846;
}

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
  cairo_new_path(cr);
  if (r <= 0.0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // `cairo_arc` first draws a line from the current point to its start, which gives the straight
  // sides.
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}
