// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>

#include "data/myPair.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

// The two inputs DatabaseManager::UpdateHeights / UpdateWeights read without taking them as
// arguments: the sample being stored, which the growth entry sets before each call, and the
// current child's age in whole days, which the open child overview publishes.
class PendingMeasurement {
 public:
  static inline myPair newpair;

  // Publishes `days` (a field of `overview`) as the current child's age; it reads as absent
  // once `overview` is destroyed, so a stale age is never stored.
  static void PublishAge(const Element& overview, const int& days) {
    ageOwner_ = Weak<const Element>(&overview);
    age_ = &days;
  }
  static void ClearAge() {
    ageOwner_.Reset();
    age_ = nullptr;
  }
  static std::optional<int> ChildAge() {
    if (!ageOwner_ || !age_) return std::nullopt;
    return *age_;
  }

 private:
  static inline Weak<const Element> ageOwner_;
  static inline const int* age_ = nullptr;
};
