// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class HPanelDes;
class Node;

// Readies the chart not shown (weight while height is shown, and the other way round) while
// the screen waits, so that switching to it only shows it: once a visit, one step an idle
// frame (the frame after the screen's first drawing, or one after a frame that drew nothing,
// with no warm-up of the start screen left), in this order: the current child's rows of that
// chart are read, the hidden chart is built, its card's kept image is drawn.
class ChartReadAhead : public Element {
 public:
  Weak<HPanelDes> heightChart, weightChart;
  Weak<Node> heightCard, weightCard;

  bool Done() const { return step_ >= kSteps; }

 protected:
  void OnFrame() override;

 private:
  static constexpr int kSteps = 3;
  bool seen_ = false;
  bool drewFirst_ = false;
  int step_ = 0;
  uint64_t draws_ = 0;
};
