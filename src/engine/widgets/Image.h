// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/widgets/Graphic.h"

enum class FillMethod { None, Horizontal, Radial };

// A sprite (an SVG or PNG from the asset folder) or, without one, a plain rounded rectangle,
// in its colour; optionally only partly shown: the left part (horizontal fill) or a sector
// from the top, clockwise (radial fill), by the fill amount.
class Image : public Graphic {
 public:
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string path);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius);
  // A soft shadow under the shape (not under a sprite's transparent parts).
  void SetShadow(std::optional<Shadow> shadow);

  // Its rectangle and the reach of its shadow.
  std::optional<WorldRect> PaintArea() const override;

 protected:
  void OnDraw(Canvas& canvas) override;

 private:
  std::string sprite_;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1.0f;
  float cornerRadius_ = 0.0f;
  std::optional<Shadow> shadow_;
};
