#include "engine/widgets/Text.h"

#include <algorithm>

#include "engine/core/Node.h"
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

void Text::OnDraw(Canvas& canvas) {
  const Color color = DrawColor();
  if (color.a <= 0.0f || GetText().empty()) return;
  // Ink beyond the node and the lines' own boxes (marks stacked on one letter, say) is cut
  // off, so that it never reaches into the next row; the lines themselves always show.
  const WorldRect node = GetNode().GetWorldRect();
  const Vec2 origin = LayoutOrigin();
  const Vec2 size = Layout().Size();
  WorldRect clip;
  clip.x = std::min(node.Left(), origin.x);
  clip.y = std::min(node.Bottom(), origin.y - size.y);
  clip.width = std::max(node.Right(), origin.x + size.x) - clip.x;
  clip.height = std::max(node.Top(), origin.y) - clip.y;
  canvas.PushClipRect(clip);
  canvas.DrawText(Layout(), origin, color);
  canvas.PopClip();
}
