// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class GrowthService;
class Text;

// What the value card says about the current child's newest sample of a series.
struct NewestReading {
  std::string words;     // "12th percentile" / "percentila 12", or the note past five years
  std::string z;         // "z −0.35"; empty past five years or without the reference
  std::string measured;  // "measured Aug 3, 2026"
  bool outside = false;  // below P3 or above P97
};

// Writes, once when created, the WHO percentile of the current child's newest sample of a
// series in words into the first text label of its node (neutral between P3 and P97, amber
// outside), its z-score into `zLabel` and the day it was measured into `measuredLabel`.
// Past five years the words say that the WHO standards end there; without the reference or
// without a usable sample the words and the z stay empty.
class PercentileText : public Element {
 public:
  std::string table = "Height";
  std::string column = "height";
  // The WHO reference; none or not loaded leaves the words empty.
  Weak<GrowthService> reference;
  Weak<Text> zLabel;
  Weak<Text> measuredLabel;

  // The reading for the current child, computed now.
  NewestReading Compute() const;
  // Writes the reading into the labels now, as creation does; also while hidden.
  void Write();

 protected:
  void OnCreate() override;
};
