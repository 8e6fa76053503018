// SPDX-License-Identifier: Apache-2.0
#include "milestones/MonthRowLook.h"

#include "engine/core/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"

// Runs once on creation and then at the end of each frame, comparing what is shown with what is
// wanted so that colour and sprite are set only on a change. The label's layout is redone only
// when the row crosses between its two forms, or when forced.
void MonthRowLook::Apply(bool force) {
  if (Image* s = strip.Get(); s && fill && s->GetColor() != fill->GetColor()) s->SetColor(fill->GetColor());
  if (Image* a = arrow.Get()) {
    const std::string& wanted = a->GetNode().GetRect().scale.y < 0.0f ? arrowFlipped : arrowNormal;
    if (a->Sprite() != wanted) a->SetSprite(wanted);
  }
  // Half the closed height separates the forms: with 168 the limit is 84, and an opened row of 56
  // is slim.
  const bool slim = GetNode().GetRect().size.y < closedHeight * 0.5f;
  if (slim == slim_ && !force) return;
  slim_ = slim;
  Node* ringNode = ring.Get();
  if (ringNode) ringNode->SetActive(!slim);
  Text* p = percent.Get();
  if (!p) return;
  Node& label = p->GetNode();
  if (slim) {
    Rect r = Rect::At({1.0f, 0.5f}, {140.0f, 48.0f}, {-slimPercentRight, 0.0f});
    label.SetRect(r);
    p->SetAlign(TextAlign::Right);
    p->SetFontSize(Theme::bodySize);
    p->SetWeight(FontWeight::Regular);
    p->SetColor(Theme::textSecondary);
  } else if (ringNode) {
    label.SetRect(ringNode->GetRect());
    p->SetAlign(TextAlign::Center);
    p->SetFontSize(Theme::captionSize + 4);
    p->SetWeight(FontWeight::Bold);
    p->SetColor(Theme::textPrimary);
  }
}
