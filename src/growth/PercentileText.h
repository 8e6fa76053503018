#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class GrowthService;

struct GrowthSample;

// Writes the WHO percentile and z-score of the current child's newest sample of a series
// ("P62 · z 0.31") into the first text label of its node; empty when the reference is not
// loaded, the child is older than five years or has no usable sample. It reads the sample
// itself once when created, unless `fromChart` is set: then the series' chart hands it over
// from its own read (Show).
class PercentileText : public Element {
 public:
  std::string table = "Height";
  std::string column = "height";
  // The WHO reference; none or not loaded leaves the label empty.
  Weak<GrowthService> reference;
  bool fromChart = false;

  // The label for the current child, computed now.
  std::string Compute() const;
  // The label for this newest sample of the current child (none: no usable sample).
  std::string Label(const GrowthSample* newest) const;
  // Shows the label for that sample.
  void Show(const GrowthSample* newest);

 protected:
  void OnCreate() override;
};
