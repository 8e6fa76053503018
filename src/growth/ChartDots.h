// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/Graphic.h"

// The dots of a chart's points, drawn for all of them at once: each child of this node holds a
// "dot" node, a disc in this graphic's colour the size of that node, and a dot of a value off
// the axis holds an "off-axis" node, a hole in `holeColor`. One shape for all the discs and
// one for all the holes cost two fills, not two for each point.
class ChartDots : public Graphic {
 public:
  ChartDots() { SetRaycastTarget(false); }
  Color holeColor;

 protected:
  void OnDraw(Canvas& canvas) override;
};
