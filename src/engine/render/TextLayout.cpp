// SPDX-License-Identifier: Apache-2.0
#include "engine/render/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace {

// One shaping context for every layout: unhinted metrics, so sizes measured in canvas units
// hold at every pixel density.
PangoContext* SharedContext() {
  static PangoContext* context = [] {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* c = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
  }();
  return context;
}

}  // namespace

struct TextLayout::Native {
  PangoLayout* layout = nullptr;
  ~Native() {
    if (layout) g_object_unref(layout);
  }
};

namespace {

// Shaped layouts shared by every TextLayout with the same text and settings: a screen opened
// again, a list of like rows or a repeated label shapes each text once. A shared layout is
// never changed; a TextLayout whose settings change takes another. The least recently used
// go first past the bound.
class ShapedLayouts {
 public:
  using Key = std::tuple<std::string, float, int, float, bool, int, bool, int>;
  static constexpr size_t kBound = 512;

  // A new reference to the layout for the key, made by `make` (which returns one) if missing.
  template <class Make>
  PangoLayout* Get(Key key, Make&& make) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
      PangoLayout* layout = make();
      it = entries_.emplace(std::move(key), Entry{layout, {}}).first;
      order_.push_front(it);
      it->second.use = order_.begin();
      while (entries_.size() > kBound) {
        auto oldest = order_.back();
        order_.pop_back();
        g_object_unref(oldest->second.layout);
        entries_.erase(oldest);
      }
    } else {
      order_.splice(order_.begin(), order_, it->second.use);
    }
    return static_cast<PangoLayout*>(g_object_ref(it->second.layout));
  }

 private:
  struct Entry;
  using Map = std::map<Key, Entry>;
  struct Entry {
    PangoLayout* layout;
    std::list<Map::iterator>::iterator use;
  };
  Map entries_;
  std::list<Map::iterator> order_;  // most recently used first
};

ShapedLayouts& Shaped() {
  static ShapedLayouts* layouts = new ShapedLayouts;  // lives as long as the shared context
  return *layouts;
}

// A native layout of the text with those settings (a new reference).
PangoLayout* MakeLayout(const std::string& text, float size, FontWeight weight, float width, bool wrap, TextAlign align,
                        bool ellipsize, int maxLines) {
  PangoLayout* layout = pango_layout_new(SharedContext());
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans");
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  const PangoWeight pangoWeight = weight == FontWeight::Bold       ? PANGO_WEIGHT_BOLD
                                  : weight == FontWeight::SemiBold ? PANGO_WEIGHT_SEMIBOLD
                                                                   : PANGO_WEIGHT_NORMAL;
  pango_font_description_set_weight(font, pangoWeight);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  // Invalid UTF-8 would make Pango refuse the whole text; show what is valid.
  const char* end = nullptr;
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), &end)) {
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  } else {
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
  }
  pango_layout_set_width(layout, width > 0.0f ? static_cast<int>(width * PANGO_SCALE) : -1);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  if (!wrap && width > 0.0f) {
    // A single line: cut with an ellipsis, or let it run past the width.
    pango_layout_set_height(layout, -1);
    pango_layout_set_ellipsize(layout, ellipsize ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    if (!ellipsize) pango_layout_set_width(layout, -1);
  } else {
    pango_layout_set_height(layout, maxLines > 0 ? -maxLines : -1);
    pango_layout_set_ellipsize(layout, ellipsize && maxLines > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
  }
  const bool bounded = pango_layout_get_width(layout) > 0;
  // The alignment holds whatever the script: a right-to-left name in a left-aligned label
  // stays at the left, clear of what sits at the right of its row.
  pango_layout_set_auto_dir(layout, FALSE);
  pango_layout_set_alignment(layout, !bounded || align == TextAlign::Left ? PANGO_ALIGN_LEFT
                                     : align == TextAlign::Center         ? PANGO_ALIGN_CENTER
                                                                          : PANGO_ALIGN_RIGHT);
  return layout;
}

}  // namespace

TextLayout::TextLayout() : native_(std::make_unique<Native>()) {}
TextLayout::~TextLayout() = default;

void TextLayout::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = std::string(text);
  dirty_ = true;
}
void TextLayout::SetFontSize(float size) {
  if (fontSize_ == size) return;
  fontSize_ = size;
  dirty_ = true;
}
void TextLayout::SetWeight(FontWeight weight) {
  if (weight_ == weight) return;
  weight_ = weight;
  dirty_ = true;
}
void TextLayout::SetWidth(float width) {
  if (width_ == width) return;
  width_ = width;
  dirty_ = true;
}
void TextLayout::SetWrap(bool wrap) {
  if (wrap_ == wrap) return;
  wrap_ = wrap;
  dirty_ = true;
}
void TextLayout::SetAlign(TextAlign align) {
  if (align_ == align) return;
  align_ = align;
  dirty_ = true;
}
void TextLayout::SetEllipsize(bool ellipsize) {
  if (ellipsize_ == ellipsize) return;
  ellipsize_ = ellipsize;
  dirty_ = true;
}
void TextLayout::SetMaxLines(int lines) {
  if (maxLines_ == lines) return;
  maxLines_ = lines;
  dirty_ = true;
}

void TextLayout::Ensure() const {
  if (!dirty_) return;
  dirty_ = false;
  ++rebuilds_;
  Native& n = *native_;
  if (n.layout) g_object_unref(n.layout);
  n.layout = Shaped().Get(
      {text_, fontSize_, static_cast<int>(weight_), width_, wrap_, static_cast<int>(align_), ellipsize_, maxLines_},
      [this] { return MakeLayout(text_, fontSize_, weight_, width_, wrap_, align_, ellipsize_, maxLines_); });
}

Vec2 TextLayout::Size() const {
  Ensure();
  int w = 0;
  int h = 0;
  pango_layout_get_size(native_->layout, &w, &h);
  return {static_cast<float>(w) / PANGO_SCALE, static_cast<float>(h) / PANGO_SCALE};
}

float TextLayout::CaretX(size_t byteIndex) const {
  Ensure();
  PangoRectangle strong;
  const int index = static_cast<int>(std::min(byteIndex, text_.size()));
  pango_layout_get_cursor_pos(native_->layout, index, &strong, nullptr);
  return static_cast<float>(strong.x) / PANGO_SCALE;
}

float TextLayout::LineHeight() const {
  Ensure();
  PangoLayoutIter* it = pango_layout_get_iter(native_->layout);
  PangoRectangle logical;
  pango_layout_iter_get_line_extents(it, nullptr, &logical);
  pango_layout_iter_free(it);
  return static_cast<float>(logical.height) / PANGO_SCALE;
}

bool TextLayout::Bounded() const {
  Ensure();
  return pango_layout_get_width(native_->layout) > 0;
}

void* TextLayout::Prepared() const {
  Ensure();
  return native_->layout;
}
