#pragma once

#include <functional>
#include <string>

#include "data/MeasurementList.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;
class GrowthStandard;

// The current child's measurements of one kind, newest first, one row each under `content`:
// "measurement-row-N" (N from 0), with its labels "row-date", "row-value" and
// "row-percentile" filled in. A row's button opens it through `onOpen`. Built when created
// and again on Refresh.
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
  int RowCount() const { return rows_; }

 protected:
  void OnCreate() override;

 private:
  int rows_ = 0;
};
