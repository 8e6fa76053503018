// SPDX-License-Identifier: Apache-2.0
#include "growth/ChartPoint.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Text.h"

namespace {
constexpr float kGap = 18.0f;  // between the dot's centre and the label
constexpr float kPadX = 12.0f;
constexpr float kPadY = 6.0f;
constexpr float kReach = 2.0f;  // antialiased edges around the label and the focus disc

WorldRect Grown(const WorldRect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
}  // namespace

void ChartPoint::ShowLabel() {
  if (!label) return;
  Node& box = *label;
  Node* textNode = box.Find("text");
  Text* t = textNode ? textNode->Get<Text>() : nullptr;
  if (!t) return;
  if (text.empty() && describe) text = describe();
  t->SetText(text);
  const Vec2 size = t->Layout().Size();
  const float w = size.x + 2 * kPadX, h = size.y + 2 * kPadY;

  // The dot's place in the label's parent, in units from its bottom-left corner.
  Node* parent = box.Parent();
  const WorldRect room = area ? area->GetWorldRect() : parent ? parent->GetWorldRect() : WorldRect{};
  const WorldRect dotRect = GetNode().GetWorldRect();
  const float cx = dotRect.x + 0.5f * dotRect.width - room.x;
  const float cy = dotRect.y + 0.5f * dotRect.height - room.y;
  float x = std::clamp(cx - 0.5f * w, 0.0f, std::max(0.0f, room.width - w));
  float y = cy + kGap;
  if (y + h > room.height) y = cy - kGap - h;  // no room above: below the dot
  y = std::clamp(y, 0.0f, std::max(0.0f, room.height - h));

  Rect r = Rect::At({0.0f, 0.0f}, {w, h}, {x, y});
  r.pivot = {0.0f, 0.0f};
  // The label draws its rounded box and its text within its rectangle: only where it was and
  // where it goes are drawn again.
  box.SetRect(r, kReach);
  box.SetActive(true, Grown(box.GetWorldRect(), kReach));
  box.SetAsLastSibling();
  // Only one point shows the label at a time.
  if (Node* layer = GetNode().Parent())
    for (size_t i = 0; i < layer->ChildCount(); ++i)
      if (auto* p = layer->Child(i).Get<ChartPoint>()) p->showing_ = p == this;
}

void ChartPoint::OnPointerDown(Vec2) {
  // Open before this press, and not by the focus the press itself just gave.
  openAtPress_ = label && label->ActiveSelf() && showing_ && selectedAt_ != GetWorld().Time();
}

void ChartPoint::OnPointerUp(Vec2, bool click) {
  if (!click) return;
  // A second tap on the point whose label is open closes it.
  if (openAtPress_ && label && label->ActiveSelf()) {
    label->SetActive(false);
    showing_ = false;
    return;
  }
  ShowLabel();
}

void ChartPoint::ShowFocus(bool shown) {
  Node* f = focusDot.Get();
  if (!f || !dot) return;
  if (!shown) {
    if (f->ActiveSelf()) f->SetActive(false, Grown(f->GetWorldRect(), kReach));
    return;
  }
  const WorldRect d = dot->GetWorldRect();
  // A dot the chart's clip hides (past the end of an axis) shows no focus either.
  if (area && !area->GetWorldRect().Contains({d.x + 0.5f * d.width, d.y + 0.5f * d.height})) return;
  const WorldRect room = f->Parent() ? f->Parent()->GetWorldRect() : WorldRect{};
  const float half = 0.5f * focusedDotSize;
  Rect r = Rect::At({0.0f, 0.0f}, {focusedDotSize, focusedDotSize},
                    {d.x + 0.5f * d.width - half - room.x, d.y + 0.5f * d.height - half - room.y});
  r.pivot = {0.0f, 0.0f};
  f->SetRect(r, kReach);
  if (Node* hole = f->Find("off-axis")) hole->SetActive(dot->Find("off-axis") != nullptr);
  if (auto* disc = f->Get<Image>()) disc->SetCornerRadius(half);
  f->SetActive(true, Grown(f->GetWorldRect(), kReach));
}

void ChartPoint::OnSelect() {
  selectedAt_ = GetWorld().Time();
  ShowFocus(true);
  ShowLabel();
}

void ChartPoint::OnDeselect() { ShowFocus(false); }

ChartPoint* ChartPoint::Neighbour(int step) const {
  const Node* parent = GetNode().Parent();
  if (!parent) return nullptr;
  const int count = static_cast<int>(parent->ChildCount());
  for (int i = GetNode().SiblingIndex() + step; i >= 0 && i < count; i += step)
    if (auto* p = parent->Child(static_cast<size_t>(i)).Get<ChartPoint>()) return p;
  return nullptr;
}

bool ChartPoint::OnKey(const InputEvent& event) {
  if (event.key == Key::Enter) {
    ShowLabel();
    return true;
  }
  const int step = event.key == Key::Right || event.key == Key::Up    ? 1
                   : event.key == Key::Left || event.key == Key::Down ? -1
                                                                      : 0;
  if (step == 0) return false;
  ChartPoint* next = Neighbour(step);
  InputRouter* router = InputRouter::Of(GetWorld());
  if (next && router) router->Focus(next);
  return true;
}
