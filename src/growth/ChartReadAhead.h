// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

#include "engine/core/Element.h"

// Reads the current child's rows of the chart not shown (weight while height is shown, and
// the other way round) in the first frame after one in which nothing was drawn, once a visit,
// so that switching to that chart finds them read.
class ChartReadAhead : public Element {
 public:
  bool Done() const { return done_; }

 protected:
  void OnFrame() override;

 private:
  bool seen_ = false;
  bool done_ = false;
  uint64_t draws_ = 0;
};
