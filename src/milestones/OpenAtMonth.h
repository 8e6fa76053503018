// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class GenerateCategories;
class ScrollView;

// Opens the month list at the month group of the child's age: once the builder has made every
// row, scrolls the group's row to the top of the view and gives its card the `highlight`
// colour. Without an age (no child) the list stays at its top.
class OpenAtMonth : public Element {
 public:
  Weak<GenerateCategories> builder;
  Weak<ScrollView> scrollView;
  int ageMonths = -1;
  Color highlight = Color::Hex(0xFFF0E0);

  // The group of an age among the groups' months (ascending): the last one at or below the
  // age; the first one for an age below all of them. -1 when there are none.
  static int GroupIndex(const std::vector<int>& months, int ageMonths);

 protected:
  void OnFrame() override;

 private:
  bool done_ = false;
};
