// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/SegmentedControl.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FocusRing.h"
#include "engine/widgets/Image.h"

// Turns taps and keys into one selected index. Both go through Choose, which stores the index and
// marks the redraw before it calls the handlers, so a handler already reads the new selection.
// Sides are only appended, so the index each click handler captured stays right.
int SegmentedControl::AddSide(Button& side) {
  const int index = SideCount();
  sides_.emplace_back(&side);
  side.SetFocusable(false);
  // The button's handler may outlive this control; the weak reference then makes a tap do nothing.
  Weak<SegmentedControl> self(this);
  side.AddOnClick([self, index] {
    if (self) self->Choose(index);
  });
  return index;
}

void SegmentedControl::SetSelected(int index) {
  if (index < 0 || index >= SideCount() || index == selected_) return;
  selected_ = index;
  GetNode().InvalidateLayers();
  GetWorld().MarkDirty();
}

void SegmentedControl::Choose(int index) {
  if (index < 0 || index >= SideCount() || index == selected_) return;
  selected_ = index;
  GetNode().InvalidateLayers();
  GetWorld().MarkDirty();
  // A handler may add or remove handlers; run the list as it was.
  const auto handlers = onChange_;
  for (const auto& handler : handlers) GetWorld().Invoke(this, "side chosen", [&] { handler(index); });
}

bool SegmentedControl::OnKey(const InputEvent& event) {
  if (sides_.empty()) return false;
  switch (event.key) {
    case Key::Left:
      // On the first side this yields 0 again, which Choose ignores, yet the key still counts as
      // used.
      Choose(std::max(0, selected_ - 1));
      return true;
    case Key::Right:
      Choose(std::min(SideCount() - 1, selected_ + 1));
      return true;
    case Key::Space:
      // With three sides, 2 goes to (2 + 1) % 3 = 0; the empty check above rules out a zero
      // divisor.
      Choose((selected_ + 1) % SideCount());
      return true;
    default:
      return false;
  }
}

void SegmentedControl::OnDraw(Canvas& canvas) {
  const Image* track = GetNode().Get<Image>();
  FocusRing::DrawIfShown(canvas, *this, track ? track->CornerRadius() : 0.0f);
}
