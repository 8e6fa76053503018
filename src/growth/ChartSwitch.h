// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "growth/GrowthStandard.h"

class Node;
class Text;

// The height/weight choice of the growth screen: one chart panel shown at a time, the chosen
// choice's pill shown and its label in `chosenColor`, the other's in `otherColor`. The choice
// is kept on the growth service for the run.
class ChartSwitch : public Element {
 public:
  Weak<Node> heightPanel, weightPanel;
  Weak<Node> heightPill, weightPill;
  Weak<Text> heightLabel, weightLabel;
  Color chosenColor;
  Color otherColor;

  // Shows the chart of `measure` at once, also while the screen is being built.
  void Show(GrowthMeasure measure);
  // The chart shown last in this run; height at first and without the growth service.
  static GrowthMeasure Remembered();
};
