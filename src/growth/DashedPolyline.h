// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/widgets/Polyline.h"

// A polyline drawn as dashes of `dash` canvas units with gaps of `gap`, measured along the line.
class DashedPolyline : public Polyline {
 public:
  float dash = 10.0f;
  float gap = 8.0f;

 protected:
  void OnDraw(Canvas& canvas) override;
};
