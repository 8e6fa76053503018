// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

class Canvas;
class Files;
class Log;
class Node;

// A PDF file drawn page by page through the same Canvas the screens draw on: shapes stay
// vectors and text stays text (shaped by Pango, fonts embedded). Units are PostScript points,
// y up from the bottom-left corner of the page, like the canvas.
class PdfDocument {
 public:
  static constexpr Vec2 kA4{595.276f, 841.89f};

  PdfDocument(Vec2 pageSize, const Files& files, Log& log);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Ends the page being drawn (if any) and starts the next; its canvas is valid until then.
  Canvas& NewPage();
  int Pages() const { return pages_; }
  Vec2 PageSize() const { return size_; }

  // Draws `node` and everything under it, as the window would show them, scaled to fit
  // `target` on the current page (its aspect kept, centred). `worldCanvas` is the size of
  // the canvas of the node's world.
  void DrawNode(const Node& node, Vec2 worldCanvas, const WorldRect& target);

  // Title and author in the document's information.
  void SetMetadata(const std::string& title, const std::string& author);

  // Finishes the document and writes it to `path` whole or not at all. False with `error`.
  bool Save(const std::string& path, std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Vec2 size_;
  int pages_ = 0;
};
