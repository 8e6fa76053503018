// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>

// The age a child born early is followed at. A child born before 37 weeks of pregnancy is
// followed at its corrected age (its age less the weeks it came early, 40 - weeks, never
// below 0) until it is two years (730 days) old; every other child at its own age.
class CorrectedAge {
 public:
  static constexpr int kTermWeeks = 40;
  static constexpr int kPretermBelowWeeks = 37;
  static constexpr int kCorrectedUntilDays = 730;

  // The days subtracted from the age `ageDays` of a child born at `weeks`; 0 when it is not
  // followed at a corrected age.
  static int CorrectionDays(int weeks, int ageDays);
  // The corrected age in days, or nothing when the child is followed at its own age.
  static std::optional<int> Of(int weeks, int ageDays);
  // The age to chart, score and choose milestones by: the corrected one when it applies.
  static int ForFollowUp(int weeks, int ageDays);
  // The same for a stored child, with the weeks recorded for it (40 when none were, or without
  // the data manager): the age in days its milestones and charts go by.
  static int ForFollowUpOf(int32_t child, int ageDays);
};
