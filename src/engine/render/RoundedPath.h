// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cairo.h>

// Starts a new path on `cr`: the rectangle with its corners rounded by `radius`, which is held
// to half the shorter side; a plain rectangle when it is 0 or less.
void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double radius);
