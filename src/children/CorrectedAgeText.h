// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"

// The corrected age of the current child on its label, set once before the first frame, for a
// child followed at a corrected age ("corrected 5 months"); for every other child the label's
// node is hidden. The texts hold "{n}" for the months (days / 30).
class CorrectedAgeText : public Element {
 public:
  std::string singleText = "corrected {n} month";
  std::string multiText = "corrected {n} months";

  // The label's text for a child born at `weeks` and `ageDays` old; "" when not corrected.
  std::string TextFor(int weeks, int ageDays) const;

 protected:
  void OnStart() override;
};
