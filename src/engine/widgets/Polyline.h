// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "engine/widgets/Graphic.h"

// A line through points given in normalized coordinates of its node's rectangle
// ((0,0) bottom-left, (1,1) top-right); points outside 0..1 lie outside the rectangle.
class Polyline : public Graphic {
 public:
  Polyline() { SetRaycastTarget(false); }

  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  float LineWidth() const { return lineWidth_; }
  void SetLineWidth(float width);
  // The points in canvas units.
  std::vector<Vec2> WorldPoints() const;

 protected:
  void OnDraw(Canvas& canvas) override;

 private:
  std::vector<Vec2> points_;
  float lineWidth_ = 4.0f;
};
