// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>

#include "growth/GrowthStandard.h"

// Whether a height or weight (cm / kg) makes sense for a child before it is stored.
// Refused: 0 or less, not a number, beyond single precision; nothing of it is stored.
// FarOutside: biologically implausible by WHO's own flags (length/height-for-age |z| > 6,
// weight-for-age z < -6 or z > 5, the latter by WHO's restricted rule beyond |z| = 3);
// without the tables, or past their last day, outside 30-150 cm or 0.5-60 kg. The parent is
// asked whether to keep such a value.
class Plausibility {
 public:
  enum class Verdict { Plausible, FarOutside, Refused };

  static constexpr double kLengthZLimit = 6.0;
  static constexpr double kWeightZLow = -6.0;
  static constexpr double kWeightZHigh = 5.0;
  static constexpr double kFewestCm = 30.0, kMostCm = 150.0;
  static constexpr double kFewestKg = 0.5, kMostKg = 60.0;

  // `who` may be null or not loaded. `ageDays` is the age the value is scored at.
  static Verdict Check(const GrowthStandard* who, std::string_view sex, GrowthMeasure measure, int ageDays,
                       double value);
};
