// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"

// Sizes its own rectangle to hold a number of equal rows: (elementSize + offsetY) per row.
class ContentResizer : public Element {
 public:
  float elementSize = 0.0f;
  float offsetY = 0.0f;

  int ElementsCount() const { return elementsCount_; }
  void SetElementsCount(int count);

 protected:
  void OnStart() override { Resize(); }

 private:
  void Resize();
  int elementsCount_ = 5;
};
