// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

// A drawn element with a colour. Its drawn colour is its own colour multiplied by a
// cross-fade colour, which CrossFadeColor moves over time (buttons tint this way).
class Graphic : public Element {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  // The cross-fade colour now (white when none ran).
  Color CrossFade() const { return fade_; }
  // Moves the cross-fade colour linearly to `target` over `seconds` of frame time
  // (at once for 0). A later call replaces a running fade from where it stands.
  void CrossFadeColor(Color target, float seconds);
  Color DrawColor() const { return color_ * fade_; }

  // Whether pointer events hit it (and so reach the buttons and views above it).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // Whether a canvas point lies on it; its node's rectangle by default.
  virtual bool Contains(Vec2 point) const;
  // The canvas area a change of this graphic needs drawn again: where it was last drawn and
  // where it will be. None (the default) redraws the whole canvas.
  virtual std::optional<WorldRect> PaintArea() const { return std::nullopt; }

 protected:
  // Asks for a redraw when the graphic is in a world.
  void Repaint() const;
  // The colour a subclass starts with, set before the element is attached.
  void InitColor(Color color) { color_ = color; }

 private:
  Routine Fade(Color from, Color to, float seconds, uint64_t generation);
  void SetFade(Color fade);

  Color color_;
  Color fade_;
  bool raycastTarget_ = true;
  uint64_t fadeGeneration_ = 0;
};
