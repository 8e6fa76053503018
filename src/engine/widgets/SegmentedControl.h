// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "engine/widgets/PointerTarget.h"

class Button;

// A row of sides of which exactly one is selected. A tap on a side selects that side; a tap
// on the side already selected changes nothing. From the keyboard the control is one focus
// stop: Left and Right move the selection, Space selects the next side (round to the first).
// Listeners hear of a change by the person only, not of SetSelected.
class SegmentedControl : public Element, public PointerTarget {
 public:
  // Makes the button a side (the next index): its taps select it and it takes no focus of its own.
  int AddSide(Button& side);
  int SideCount() const { return static_cast<int>(sides_.size()); }
  int Selected() const { return selected_; }
  // Shows a side as selected without telling the listeners (an index out of range is ignored).
  void SetSelected(int index);
  // What the person chose: selects the side and tells the listeners when it differs.
  void Choose(int index);
  void AddOnChange(std::function<void(int)> handler) { onChange_.push_back(std::move(handler)); }

  bool IsSelectable() const override { return !sides_.empty(); }
  bool OnKey(const InputEvent& event) override;

 protected:
  void OnDraw(Canvas& canvas) override;

 private:
  std::vector<Weak<Button>> sides_;
  std::vector<std::function<void(int)>> onChange_;
  int selected_ = 0;
};
