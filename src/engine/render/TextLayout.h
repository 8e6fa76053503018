// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"

enum class TextAlign { Left, Center, Right };
enum class FontWeight { Regular, SemiBold, Bold };

// A shaped paragraph of UTF-8 text in Noto Sans, measured in canvas units. The shaping is
// cached: it is redone only after a setter changed a value, and layouts with the same text
// and settings share one shaping.
class TextLayout {
 public:
  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  void SetText(std::string_view text);
  void SetFontSize(float size);
  void SetWeight(FontWeight weight);
  // The width lines wrap or are cut at; 0 or less means unbounded.
  void SetWidth(float width);
  void SetWrap(bool wrap);
  void SetAlign(TextAlign align);
  // Ends a cut line, or the last line of `maxLines`, with an ellipsis.
  void SetEllipsize(bool ellipsize);
  // With wrap and ellipsis: at most that many lines (0 = no limit).
  void SetMaxLines(int lines);

  const std::string& Text() const { return text_; }
  float FontSize() const { return fontSize_; }
  // The extent of the laid-out text.
  Vec2 Size() const;
  // The caret's x (from the layout's left edge) before the byte at `byteIndex`.
  float CaretX(size_t byteIndex) const;
  float LineHeight() const;
  // Whether lines are laid out within the width (wrapped or cut) and aligned by the layout;
  // otherwise the text is one free line and its user aligns it.
  bool Bounded() const;
  // How many times the shaping was redone; for checking the cache.
  int Rebuilds() const { return rebuilds_; }

  // The native layout, prepared; for the drawing layer.
  void* Prepared() const;

 private:
  struct Native;
  void Ensure() const;

  std::string text_;
  float fontSize_ = 28.0f;
  FontWeight weight_ = FontWeight::Regular;
  float width_ = 0.0f;
  bool wrap_ = false;
  TextAlign align_ = TextAlign::Left;
  bool ellipsize_ = false;
  int maxLines_ = 0;
  mutable bool dirty_ = true;
  mutable int rebuilds_ = 0;
  std::unique_ptr<Native> native_;
};
