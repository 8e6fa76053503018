// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

// Draws a rounded rectangle or a sprite, optionally with a shadow and a partial fill. The setters
// store state and ask for a repaint, and OnDraw later reads that state together with the node's
// rectangle. PaintArea reports the extent of that drawing, so the two have to change together.
void Image::SetSprite(std::string path) {
  if (sprite_ == path) return;
  sprite_ = std::move(path);
  Repaint();
}

void Image::SetFillMethod(FillMethod method) {
  if (fillMethod_ == method) return;
  fillMethod_ = method;
  Repaint();
}

void Image::SetFillAmount(float amount) {
  // NaN and both infinities become 0, so positive infinity empties the fill instead of completing
  // it.
  amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
  if (fillAmount_ == amount) return;
  fillAmount_ = amount;
  Repaint();
}

void Image::SetCornerRadius(float radius) {
  if (cornerRadius_ == radius) return;
  cornerRadius_ = radius;
  Repaint();
}

void Image::SetShadow(std::optional<Shadow> shadow) {
  shadow_ = shadow;
  Repaint();
}

std::optional<WorldRect> Image::PaintArea() const {
  const WorldRect r = GetNode().GetWorldRect();
  float reach = 2.0f;  // antialiased edges
  // The offset counts on all sides, whatever its sign: blur 8 and offsetY -3 give 2 + 4 + 3 = 9
  // units.
  if (shadow_) reach += std::max(shadow_->blur, 1.0f) * 0.5f + std::fabs(shadow_->offsetY);
  return WorldRect{r.x - reach, r.y - reach, r.width + 2 * reach, r.height + 2 * reach};
}

void Image::OnDraw(Canvas& canvas) {
  const Color color = DrawColor();
  if (color.a <= 0.0f) return;
  const WorldRect rect = GetNode().GetWorldRect();
  const bool clipped = fillMethod_ != FillMethod::None && fillAmount_ < 1.0f;
  if (clipped && fillAmount_ <= 0.0f) return;
  // A partly filled image casts no shadow, because the shadow is drawn for the whole rectangle.
  if (shadow_ && !clipped) {
    Shadow s = *shadow_;
    // The shadow fades together with the image.
    s.color.a *= color.a;
    canvas.DrawShadow(rect, cornerRadius_, s, sprite_.empty() && color.a >= 1.0f);
  }
  if (clipped) {
    if (fillMethod_ == FillMethod::Radial)
      canvas.PushClipRadial(rect, fillAmount_);
    else
      canvas.PushClipHorizontal(rect, fillAmount_);
  }
  if (sprite_.empty())
    canvas.FillRect(rect, color, cornerRadius_);
  else {
    const Vec2 scale = GetNode().Frame().scale;
    canvas.DrawSprite(sprite_, rect, color, Mirror{scale.x < 0.0f, scale.y < 0.0f});
  }
  // Must match the push above under the same condition, or the clip would stay on the canvas for
  // later drawing.
  if (clipped) canvas.PopClip();
}
