#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class GrowthService;

// Writes, once when created, the WHO percentile and z-score of the current child's newest
// sample of a series ("P62 · z 0.31") into the first text label of its node; empty when the
// reference is not loaded, the child is older than five years or has no usable sample.
class PercentileText : public Element {
 public:
  std::string table = "Height";
  std::string column = "height";
  // The WHO reference; none or not loaded leaves the label empty.
  Weak<GrowthService> reference;

  // The label for the current child, computed now.
  std::string Compute() const;

 protected:
  void OnCreate() override;
};
