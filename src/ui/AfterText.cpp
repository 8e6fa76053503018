// SPDX-License-Identifier: Apache-2.0
#include "ui/AfterText.h"

#include "engine/core/Node.h"
#include "engine/widgets/Text.h"

void AfterText::OnLateFrame() { Place(); }

void AfterText::Place() {
  if (!number) return;
  // With the number at offset 40, a text 120 wide and a gap of 10, the node goes to 170.
  const float x = number->GetNode().GetRect().offset.x + number->Layout().Size().x + gap;
  Rect r = GetNode().GetRect();
  // An unchanged position skips SetRect.
  if (r.offset.x == x) return;
  r.offset.x = x;
  GetNode().SetRect(r);
}
