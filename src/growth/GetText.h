#pragma once

#include "engine/core/Element.h"
#include "growth/myPair.h"

// The growth measurement entry. `newpair` holds the sample being stored, read by
// DatabaseManager::UpdateHeights / UpdateWeights.
class GetText : public Element {
 public:
  static inline myPair newpair;
};
