// SPDX-License-Identifier: Apache-2.0
#include "ui/PillFit.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/widgets/Text.h"

void PillFit::OnLateFrame() {
  // done_ lets the first fit run even for an empty text, which would equal the initial fitted_.
  if (!label || (done_ && label->GetText() == fitted_)) return;
  Fit();
}

void PillFit::Fit() {
  if (!label) return;
  done_ = true;
  fitted_ = label->GetText();
  Node& pill = GetNode();
  Rect r = pill.GetRect();
  const float width = r.size.x;
  const float needed = label->Layout().Size().x + 2 * padding;
  if (needed > width && maxWidth > width) {
    const float grown = std::min(needed, maxWidth);
    // The edge (or centre) that stays: its place is offset + (k - pivot) x width.
    const float k = keep == Keep::Left ? 0.0f : keep == Keep::Right ? 1.0f : 0.5f;
    // With pivot 0.5, width 100, grown 140 and Left kept, the offset moves by -50 + 70 = 20, so
    // the left edge stays at the old offset - 50.
    r.offset.x += (k - r.pivot.x) * width - (k - r.pivot.x) * grown;
    r.size.x = grown;
    pill.SetRect(r);
  }
  // A step that would pass the minimum is not taken: from 23 by 2 with a minimum of 18, the size
  // stops at 19.
  while (label->Layout().Size().x + 2 * padding > r.size.x && label->FontSize() - fontStep >= minFontSize)
    label->SetFontSize(label->FontSize() - fontStep);
}
