// SPDX-License-Identifier: Apache-2.0
#include "children/CorrectedAge.h"

#include <algorithm>

#include "data/DatabaseManager.h"

// Works out the age at which a child born early is followed. The other methods build on
// CorrectionDays, where 0 means no correction: 32 weeks at 100 days gives 8 * 7 = 56, so 44 days.
int CorrectedAge::CorrectionDays(int weeks, int ageDays) {
  if (weeks >= kPretermBelowWeeks || ageDays >= kCorrectedUntilDays) return 0;
  return (kTermWeeks - weeks) * 7;
}

std::optional<int> CorrectedAge::Of(int weeks, int ageDays) {
  const int correction = CorrectionDays(weeks, ageDays);
  if (correction == 0) return std::nullopt;
  // At 30 days, 32 weeks would give -26, so the result is 0, which still counts as corrected,
  // unlike nullopt.
  return std::max(0, ageDays - correction);
}

int CorrectedAge::ForFollowUp(int weeks, int ageDays) { return Of(weeks, ageDays).value_or(ageDays); }

int CorrectedAge::ForFollowUpOf(int32_t child, int ageDays) {
  DatabaseManager* data = DatabaseManager::instance.Get();
  const int weeks = data && data->IsUsable() ? data->Profile(child).GestationWeeks() : kTermWeeks;
  return ForFollowUp(weeks, ageDays);
}
