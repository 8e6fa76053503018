// SPDX-License-Identifier: Apache-2.0
#include "growth/Plausibility.h"

#include "data/MeasureKind.h"

// The verdict comes from the WHO z-score where the tables give one, else from the fixed cm or kg
// limits.
Plausibility::Verdict Plausibility::Check(const GrowthStandard* who, std::string_view sex, GrowthMeasure measure,
                                          int ageDays, double value) {
  // This goes first because NaN compares false with both fixed limits and would come out as
  // Plausible.
  if (!IsStorableMeasure(value)) return Verdict::Refused;
  if (who && who->Loaded())
    if (const auto z = who->ZScore(sex, measure, ageDays, value)) {
      // The limits themselves still pass: a weight at z = 5.0 is Plausible, one at 5.1 is
      // FarOutside.
      const bool far = measure == GrowthMeasure::Length ? (*z > kLengthZLimit || *z < -kLengthZLimit)
                                                        : (*z < kWeightZLow || *z > kWeightZHigh);
      return far ? Verdict::FarOutside : Verdict::Plausible;
    }
  const bool length = measure == GrowthMeasure::Length;
  const double low = length ? kFewestCm : kFewestKg;
  const double high = length ? kMostCm : kMostKg;
  return value < low || value > high ? Verdict::FarOutside : Verdict::Plausible;
}
