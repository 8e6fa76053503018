#pragma once

#include "data/ResultRow.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

// The current child's overview: the shared view of the current child for the growth
// screens and the data manager.
class ChildScreen : public Element {
 public:
  static inline Weak<ChildScreen> Instance;

  // The current child's "baby_data" row (shared with the cached children table).
  ResultRowPtr childCpy;
  // Its age in whole days (age rule).
  int Age = 0;
};
