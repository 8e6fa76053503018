// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/MeasurementList.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;
class GrowthStandard;

// The current child's measurements of one kind, newest first, one row each under `content`:
// "measurement-row-N" (N from 0), with its labels "row-date", "row-value" and
// "row-percentile" filled in. A row's button opens it through `onOpen`. Built when created
// and again on Refresh: the first rows at once, later ones a batch at a time as they come
// within a screen's height of the canvas, so a long history costs only what is seen. A
// refresh fills the rows already made with the new list's values (switching charts makes
// none) and removes those left over.
class MeasurementRows : public Element {
 public:
  std::string column = "height";
  Weak<Node> content;
  // Builds one row under the given parent; the row node carries a Button.
  std::function<Node&(Node& parent)> rowTemplate;
  std::function<void(const Measurement&)> onOpen;
  // Shown as the row's unit after the value ("cm", "lbs", ...).
  std::string unitText;
  // Where the WHO tables come from; none (or not loaded) leaves the percentiles empty.
  std::function<const GrowthStandard*()> reference;
  // Shown instead of rows when there are none.
  Weak<Node> emptyNote;

  // Told the number of rows after each Refresh (the layout fits them).
  std::function<void(int rows)> onRefreshed;

  void Refresh();
  // Every row listed, built or still to be built.
  int RowCount() const { return rows_; }
  int BuiltRows() const { return static_cast<int>(built_); }
  static constexpr size_t kBatch = 40;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void BuildMore();

  int rows_ = 0;
  std::vector<Measurement> list_;
  size_t built_ = 0;
  uint64_t builtStep_ = 0;
};
