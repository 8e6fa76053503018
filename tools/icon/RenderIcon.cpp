// SPDX-License-Identifier: Apache-2.0
// Renders an SVG into a square PNG of the given size: render-icon IN.svg SIZE OUT.png
// The build makes the icon theme's PNGs with it.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Checks the arguments, loads the SVG with librsvg, draws it onto a transparent cairo image and
// writes that out. Exit code 2 means wrong arguments, 1 a failure to read, draw or write, and 0
// success.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render-icon IN.svg SIZE OUT.png\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  // Text that is not a number becomes 0 in atoi and is refused here too. The upper limit keeps the
  // image at 4096 × 4096 × 4 bytes, or 64 MiB.
  if (size <= 0 || size > 4096) {
    std::fprintf(stderr, "render-icon: bad size '%s'\n", argv[2]);
    return 2;
  }
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &error);
  if (!svg) {
    std::fprintf(stderr, "render-icon: %s: %s\n", argv[1], error ? error->message : "cannot read");
    return 1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(size), static_cast<double>(size)};
  const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
  // The surface has its own reference and outlives the context.
  cairo_destroy(cr);
  int code = 0;
  if (!drawn) {
    std::fprintf(stderr, "render-icon: %s: %s\n", argv[1], error ? error->message : "cannot draw");
    code = 1;
  } else if (cairo_surface_write_to_png(surface, argv[3]) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "render-icon: cannot write %s\n", argv[3]);
    code = 1;
  }
  // Failures in drawing and writing only set the code, so they too pass through this clean-up.
  cairo_surface_destroy(surface);
  g_object_unref(svg);
  if (error) g_error_free(error);
  return code;
}
