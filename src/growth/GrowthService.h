// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "growth/GrowthStandard.h"

// The run-long service of the growth screens: the WHO reference tables, read from the asset
// folder once per run (not loaded when absent), and the chart the growth screen showed last,
// so that the screen built again after an entry opens on the same chart.
class GrowthService : public Element {
 public:
  static inline Weak<GrowthService> instance;

  GrowthService() = default;
  // A service with these tables instead of the asset folder's; nothing is read.
  explicit GrowthService(GrowthStandard reference);

  // Not loaded until the service is created, and for the whole run when the tables are absent.
  const GrowthStandard& Reference() const { return reference_; }

  GrowthMeasure shownChart = GrowthMeasure::Length;

 protected:
  void OnCreate() override;

 private:
  GrowthStandard reference_;
  bool given_ = false;
};
