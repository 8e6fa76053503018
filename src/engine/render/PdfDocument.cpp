// SPDX-License-Identifier: Apache-2.0
#include "engine/render/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/CairoCanvas.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/SpriteCache.h"

// Builds a PDF in memory through Cairo and writes it to a file at the end. Cairo passes its output
// to Append, which gathers it in `bytes`. NewPage hands out a canvas for direct drawing and
// DrawNode fits a node's subtree into a rectangle of the current page; both draw through one
// context and share one sprite cache. Save comes last, since it gives up the context and surface
// the other calls use.
struct PdfDocument::Impl {
  Impl(const Files& files, Log& log) : sprites(files, log) {}
  ~Impl() {
    page.reset();
    if (cr) cairo_destroy(cr);
    // Destroying an unsaved surface finishes it, which can still call Append; `bytes` is alive
    // then, as members go after this body.
    if (surface) cairo_surface_destroy(surface);
  }
  static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  }

  SpriteCache sprites;
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  std::unique_ptr<CairoCanvas> page;
};

PdfDocument::PdfDocument(Vec2 pageSize, const Files& files, Log& log)
    : impl_(std::make_unique<Impl>(files, log)), size_(pageSize) {
  impl_->surface = cairo_pdf_surface_create_for_stream(&Impl::Append, &impl_->bytes, size_.x, size_.y);
  impl_->cr = cairo_create(impl_->surface);
}

PdfDocument::~PdfDocument() = default;

// The returned canvas lasts until the next NewPage or Save.
Canvas& PdfDocument::NewPage() {
  // Ends the previous page; before the first one it would leave a blank page. The last page is
  // ended by Save.
  if (pages_ > 0) cairo_show_page(impl_->cr);
  ++pages_;
  // Sprites are rasterised at twice the point size, sharp enough for print at this scale.
  impl_->page = std::make_unique<CairoCanvas>(impl_->cr, size_, 2.0f, impl_->sprites);
  return *impl_->page;
}

void PdfDocument::DrawNode(const Node& node, Vec2 worldCanvas, const WorldRect& target) {
  if (pages_ == 0) NewPage();
  const WorldRect from = node.GetWorldRect();
  if (from.width <= 0.0f || from.height <= 0.0f) return;
  // The smaller ratio keeps the proportions: a 200x100 node in a 100x100 target gets scale 0.5 and
  // is 100x50, centred with 25 above and below.
  const double scale = std::min(target.width / from.width, target.height / from.height);
  const double left = target.x + (target.width - from.width * scale) / 2;
  const double top = size_.y - target.Top() + (target.height - from.height * scale) / 2;  // Cairo's y down
  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  cairo_rectangle(cr, target.x, size_.y - target.Top(), target.width, target.height);
  cairo_clip(cr);
  cairo_translate(cr, left, top);
  cairo_scale(cr, scale, scale);
  // The node's top-left corner, in the y-down space of its own canvas, goes to the origin.
  cairo_translate(cr, -from.x, -(worldCanvas.y - from.Top()));
  {
    // Wide enough that a node laid out beside the visible canvas is not culled.
    const Vec2 space{std::max(worldCanvas.x, from.Right() + 1.0f), worldCanvas.y};
    // Two pixels per point, as in NewPage, told in the node's units: at scale 0.5 the density is
    // 1.
    CairoCanvas canvas(cr, space, static_cast<float>(2.0 * scale), impl_->sprites);
    CairoRenderer::DrawSubtree(node, canvas);
  }
  cairo_restore(cr);
}

void PdfDocument::SetMetadata(const std::string& title, const std::string& author) {
  cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_AUTHOR, author.c_str());
}

bool PdfDocument::Save(const std::string& path, std::string& error) {
  if (pages_ == 0) NewPage();
  impl_->page.reset();
  cairo_destroy(impl_->cr);
  impl_->cr = nullptr;
  // Finishing sends the remaining output to Append, so `bytes` is complete and the status final
  // only after it.
  cairo_surface_finish(impl_->surface);
  const cairo_status_t status = cairo_surface_status(impl_->surface);
  cairo_surface_destroy(impl_->surface);
  impl_->surface = nullptr;
  if (status != CAIRO_STATUS_SUCCESS) {
    error = std::string("the document cannot be drawn: ") + cairo_status_to_string(status);
    return false;
  }
  return AtomicFile::Write(path, impl_->bytes, error);
}
