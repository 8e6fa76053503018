// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

#include "engine/render/TextLayout.h"
#include "engine/widgets/Graphic.h"

enum class VerticalAlign { Top, Middle, Bottom };

// A text label in its node's rectangle: UTF-8 text in Noto Sans, its size, weight, colour,
// alignment, wrapping and ellipsis. Not a raycast target unless asked.
class Text : public Graphic {
 public:
  Text();

  const std::string& GetText() const { return layout_.Text(); }
  void SetText(std::string_view text);
  float FontSize() const { return layout_.FontSize(); }
  void SetFontSize(float size);
  void SetWeight(FontWeight weight);
  void SetAlign(TextAlign align);
  void SetVerticalAlign(VerticalAlign align);
  void SetWrap(bool wrap);
  void SetEllipsize(bool ellipsize);
  void SetMaxLines(int lines);

  // The layout as it will be drawn, at the node's current width.
  const TextLayout& Layout() const;
  // Where the layout's top-left corner goes in canvas units.
  Vec2 LayoutOrigin() const;

  // Where the text was last drawn and where it may be drawn next, found without shaping: its
  // rectangle with a line's room around, across the canvas width when lines are not cut;
  // none (everything) for wrapped text.
  std::optional<WorldRect> PaintArea() const override;

 protected:
  void OnDraw(Canvas& canvas) override;

 private:
  WorldRect Extent() const;

  mutable TextLayout layout_;
  mutable std::optional<WorldRect> lastDrawn_;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  TextAlign align_ = TextAlign::Left;
  FontWeight weight_ = FontWeight::Regular;
  bool wrap_ = false;
  bool ellipsize_ = false;
  int maxLines_ = 0;
};
