// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/widgets/Graphic.h"

// The area between two lines over the same x positions (a lower and an upper curve in
// normalized coordinates of the node's rectangle, x ascending), filled in its colour. It is
// painted in strips one device pixel wide, so that a translucent colour shows no seams.
class BandFill : public Graphic {
 public:
  BandFill() { SetRaycastTarget(false); }

  void SetLines(std::vector<Vec2> lower, std::vector<Vec2> upper);
  const std::vector<Vec2>& Lower() const { return lower_; }
  const std::vector<Vec2>& Upper() const { return upper_; }
  // Both curves at x (normalized), linearly between their points; false outside their span.
  bool At(float x, float& low, float& high) const;

 protected:
  void OnDraw(Canvas& canvas) override;

 private:
  std::vector<Vec2> lower_;
  std::vector<Vec2> upper_;
};
