// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/Text.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Theme.h"

Text::Text() {
  SetRaycastTarget(false);
  InitColor(Theme::textPrimary);
  layout_.SetFontSize(Theme::bodySize);
}

void Text::SetText(std::string_view text) {
  if (layout_.Text() == text) return;
  layout_.SetText(text);
  Repaint();
}
void Text::SetFontSize(float size) {
  if (layout_.FontSize() == size) return;
  layout_.SetFontSize(size);
  Repaint();
}
void Text::SetWeight(FontWeight weight) {
  if (weight_ == weight) return;
  weight_ = weight;
  layout_.SetWeight(weight);
  Repaint();
}
void Text::SetAlign(TextAlign align) {
  if (align_ == align) return;
  align_ = align;
  layout_.SetAlign(align);
  Repaint();
}
void Text::SetVerticalAlign(VerticalAlign align) {
  if (verticalAlign_ == align) return;
  verticalAlign_ = align;
  Repaint();
}
void Text::SetWrap(bool wrap) {
  if (wrap_ == wrap) return;
  wrap_ = wrap;
  layout_.SetWrap(wrap);
  Repaint();
}
void Text::SetEllipsize(bool ellipsize) {
  if (ellipsize_ == ellipsize) return;
  ellipsize_ = ellipsize;
  layout_.SetEllipsize(ellipsize);
  Repaint();
}
void Text::SetMaxLines(int lines) {
  if (maxLines_ == lines) return;
  maxLines_ = lines;
  layout_.SetMaxLines(lines);
  Repaint();
}

const TextLayout& Text::Layout() const {
  layout_.SetWidth(GetNode().GetWorldRect().width);
  return layout_;
}

Vec2 Text::LayoutOrigin() const {
  const WorldRect rect = GetNode().GetWorldRect();
  const Vec2 size = Layout().Size();
  float top = rect.Top();
  if (verticalAlign_ == VerticalAlign::Middle)
    top -= (rect.height - size.y) / 2;
  else if (verticalAlign_ == VerticalAlign::Bottom)
    top = rect.Bottom() + size.y;
  float x = rect.x;
  if (!Layout().Bounded() && align_ != TextAlign::Left)
    x += (rect.width - size.x) * (align_ == TextAlign::Center ? 0.5f : 1.0f);
  return {x, top};
}

namespace {
// Both rectangles, empty ones too (a point still counts as a place).
WorldRect Enclosing(const WorldRect& a, const WorldRect& b) {
  const float l = std::min(a.Left(), b.Left()), r = std::max(a.Right(), b.Right());
  const float bo = std::min(a.Bottom(), b.Bottom()), t = std::max(a.Top(), b.Top());
  return {l, bo, r - l, t - bo};
}
}  // namespace

WorldRect Text::Extent() const {
  const WorldRect rect = GetNode().GetWorldRect();
  const Vec2 origin = LayoutOrigin();
  const Vec2 size = Layout().Size();
  const WorldRect drawn = Enclosing(rect, {origin.x, origin.y - size.y, size.x, size.y});
  const float reach = layout_.FontSize() * 0.5f + 2.0f;  // accents, descenders, italics
  return {drawn.x - reach, drawn.y - reach, drawn.width + 2 * reach, drawn.height + 2 * reach};
}

std::optional<WorldRect> Text::PaintArea() const {
  // Worked out without shaping the new text (that waits for the drawing): a wrapped text may
  // take any number of lines, so it redraws everything; a line that is not cut at the width
  // may run past its rectangle on either side, so its whole band of the canvas is redrawn.
  if (wrap_) return std::nullopt;
  const WorldRect rect = GetNode().GetWorldRect();
  const float line = layout_.FontSize() * 1.5f + 2.0f;
  WorldRect now{rect.x - line, rect.y - line, rect.width + 2 * line, rect.height + 2 * line};
  if (!ellipsize_) {
    const World* world = GetNode().GetWorld();
    const float width = world ? world->CanvasSize().x : rect.Right();
    now.x = std::min(now.x, -line);
    now.width = std::max(now.Right(), width + line) - now.x;
  }
  return lastDrawn_ ? Enclosing(*lastDrawn_, now) : now;
}

void Text::OnDraw(Canvas& canvas) {
  const Color color = DrawColor();
  if (color.a <= 0.0f || GetText().empty()) return;
  // Ink beyond the text's extent (marks stacked on one letter, say) is cut off, so that it
  // never reaches into the next row and is always within what a repaint covers.
  const WorldRect clip = Extent();
  lastDrawn_ = clip;
  canvas.PushClipRect(clip);
  canvas.DrawText(Layout(), LayoutOrigin(), color);
  canvas.PopClip();
}
