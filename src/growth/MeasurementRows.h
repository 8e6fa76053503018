// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/MeasurementCache.h"
#include "data/MeasurementList.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "growth/FollowUp.h"

class Node;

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
  // Works out ahead what a Refresh to `kind` with `kindUnit` would show (its list and the texts
  // of its first rows), so that switching to it, while the child's rows stay as they are, only
  // fills them in. Any other Refresh forgets it.
  void Prepare(const std::string& kind, const std::string& kindUnit);
  // Every row listed, built or still to be built.
  int RowCount() const { return rows_; }
  int BuiltRows() const { return static_cast<int>(built_); }
  static constexpr size_t kBatch = 40;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  struct RowTexts {
    std::string date, value, percentile;
  };
  struct Ahead {
    std::string column, unit;
    MeasurementCache::Rows source;  // what the list was made from
    std::vector<Measurement> list;
    std::vector<RowTexts> texts;  // of its first rows
  };
  void BuildMore();
  RowTexts TextsOf(const MeasureKind& kind, const std::string& unit, const FollowUp& child,
                   const GrowthStandard* standard, const Measurement& m) const;
  // The child's rows of `kind` as the measurement cache holds them now.
  static MeasurementCache::Rows Source(const MeasureKind& kind);

  int rows_ = 0;
  std::vector<Measurement> list_;
  std::vector<RowTexts> texts_;  // worked out ahead for the first rows of list_
  std::optional<Ahead> ahead_;
  size_t built_ = 0;
  uint64_t builtStep_ = 0;
};
