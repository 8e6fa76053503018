// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Weak.h"

class Node;
class ScrollContentExpandable;

// Makes one month row per row of the timeline, in table order, `instancesPerFrame` rows per
// frame, and hands them to the list container; then the months' milestones, one month a frame.
class GenerateCategories : public Element {
 public:
  int instancesPerFrame = 30;
  std::vector<Color> colors;  // cycled over the rows
  Weak<Node> holder;          // the list container's scrolled content
  NodeTemplate rowTemplate;   // one month row
  std::shared_ptr<std::vector<Weak<Node>>> entries = std::make_shared<std::vector<Weak<Node>>>();
  Weak<ScrollContentExpandable> scrollContent;
  float distance = 0.0f;
  // Row i is named this prefix followed by i.
  std::string rowNamePrefix = "month-";
  // Used for every row while `colors` is empty.
  static constexpr Color kNeutral = Color::Hex(0xB0A89F);

  // True once the last row is made (or none could be).
  bool Done() const { return done_; }

 protected:
  void OnStart() override;

 private:
  Routine PopulateList();
  bool done_ = false;
};
