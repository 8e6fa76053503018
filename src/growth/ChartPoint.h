// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "engine/widgets/PointerTarget.h"

class Node;

// One measurement on a growth chart, on the node of its dot. A tap, or the keyboard focus
// (Tab, or a tap; the arrows go on to the next or previous measurement), shows `text` in the chart's
// one point label, placed next to the dot and kept inside `area` (the plot); a second tap
// closes it.
class ChartPoint : public Element, public PointerTarget {
 public:
  int index = 0;     // oldest first
  std::string text;  // "Aug 3, 2026 · 66.2 cm · 12th percentile"
  // Writes `text` when the label is first shown and `text` is still empty.
  std::function<std::string()> describe;
  Weak<Node> label;  // the chart's point label: a background with a "text" child
  Weak<Node> dot;    // the point's dot, drawn with the others by the chart
  // Over the chart, not in it: a larger disc laid over the dot while the point has the focus,
  // so that the chart is not drawn again (with an "off-axis" child shown for a ring's hole).
  Weak<Node> focusDot;
  float focusedDotSize = 18.0f;
  Weak<Node> area;

  // Shows this point's label.
  void ShowLabel();

  bool AcceptsPress() const override { return true; }
  bool IsSelectable() const override { return true; }
  bool TakesFocusOnPress() const override { return true; }
  void OnPointerDown(Vec2) override;
  void OnPointerUp(Vec2, bool click) override;
  void OnSelect() override;
  void OnDeselect() override;
  bool OnKey(const InputEvent& event) override;

 private:
  ChartPoint* Neighbour(int step) const;
  void ShowFocus(bool shown);
  bool showing_ = false;
  bool openAtPress_ = false;
  double selectedAt_ = -1.0;
};
