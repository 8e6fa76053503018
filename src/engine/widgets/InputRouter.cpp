// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/ChildClip.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FocusRing.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/ScrollView.h"

namespace {

// Turns raw pointer, wheel and key events into calls on the elements that should receive them. A
// pointer event finds the topmost graphic, then climbs its ancestors to a willing target; a press
// fixes the press and drag targets until the release, and moving past a threshold turns the press
// into a drag. Keys start at the focused element. Modals limit both routes, and each event first
// syncs the modal state so that a closed dialog returns its focus. Targets are held weakly, so
// each use has to check that they still exist.
PointerTarget* AsTarget(const Element* e) { return e ? e->AsPointerTarget() : nullptr; }

bool Clips(const Node& node) {
  for (const auto& e : node.Elements())
    if (auto* c = dynamic_cast<const ChildClip*>(e.get()); c && c->ClipsChildren()) return true;
  return false;
}

// Walks the tree in reverse drawing order, last sibling first and children before the node's own
// graphics, so the first match is the topmost one.
Graphic* Hit(const Node& node, const LayoutFrame& frame, Vec2 p) {
  // A culled node lies outside the scroll view that clips it: nothing in it can be hit.
  if (!node.ActiveSelf() || node.IsDestroyed() || node.IsCulled()) return nullptr;
  // Children may lie outside their parent, so a point outside this node skips them only when the
  // node clips.
  if (!Clips(node) || frame.World().Contains(p)) {
    for (size_t i = node.ChildCount(); i-- > 0;) {
      const Node& child = node.Child(i);
      if (Graphic* g = Hit(child, frame.Child(child.GetRect()), p)) return g;
    }
  }
  const auto& elements = node.Elements();
  for (size_t i = elements.size(); i-- > 0;) {
    auto* g = dynamic_cast<Graphic*>(elements[i].get());
    if (g && g->IsAlive() && g->RaycastTarget() && frame.World().Contains(p)) return g;
  }
  return nullptr;
}

// The first element on the node or its ancestors whose target passes `want`.
template <class F>
Element* FindUp(Node* node, F want) {
  // Starts at the node itself, so the nearest willing element wins over those further up; inactive
  // ones are passed over.
  for (Node* n = node; n; n = n->Parent())
    for (const auto& e : n->Elements())
      if (PointerTarget* t = AsTarget(e.get()); t && e->IsActive() && want(*t)) return e.get();
  return nullptr;
}

bool IsInside(const Node* node, const Node& ancestor) {
  for (const Node* n = node; n; n = n->Parent())
    if (n == &ancestor) return true;
  return false;
}

// Whether `a` is drawn after `b` (later in depth-first order, or a descendant of it).
bool DrawnAfter(const Node& a, const Node& b) {
  // Lists the sibling indices from the root down to the node, so two nodes can be compared level
  // by level.
  auto path = [](const Node& n) {
    std::vector<int> p;
    for (const Node* x = &n; x->Parent(); x = x->Parent()) p.push_back(x->SiblingIndex());
    std::reverse(p.begin(), p.end());
    return p;
  };
  const auto pa = path(a), pb = path(b);
  // The first differing level decides: {0, 2} is drawn after {0, 1, 5} because 2 > 1. If one path
  // begins with the other, the longer one is the descendant and is drawn later.
  for (size_t i = 0; i < pa.size() && i < pb.size(); ++i)
    if (pa[i] != pb[i]) return pa[i] > pb[i];
  return pa.size() > pb.size();
}

// Collects a node before its children and siblings in order, which makes this the Tab order. A
// hidden node removes its whole subtree.
void CollectSelectable(Node& node, std::vector<Element*>& out) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  for (const auto& e : node.Elements())
    if (PointerTarget* t = AsTarget(e.get()); t && t->IsSelectable()) out.push_back(e.get());
  for (size_t i = 0; i < node.ChildCount(); ++i) CollectSelectable(node.Child(i), out);
}

}  // namespace

InputRouter::InputRouter(World& world) : world_(world) {}

InputRouter* InputRouter::Of(World& world) { return dynamic_cast<InputRouter*>(world.GetInputHandler()); }

Graphic* InputRouter::HitTest(Vec2 point) const {
  Node& root = world_.Root();
  return Hit(root, root.Frame(), point);
}

std::vector<Vec2> InputRouter::ReleasesThisFrame() const {
  // Old releases stay stored until the next one arrives, so the step tells whether they belong to
  // this frame.
  if (releaseStep_ != world_.StepIndex()) return {};
  return releases_;
}

void InputRouter::Handle(const InputEvent& event) {
  // Runs first so that this event already meets the focus given back by a dialog that closed since
  // the last one.
  SyncModals();
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      PointerDown(event.position);
      break;
    case InputEvent::Type::PointerMove:
      PointerMove(event.position);
      break;
    case InputEvent::Type::PointerUp:
      // Clears only on the first release of a step, so several releases in one frame are all kept.
      if (releaseStep_ != world_.StepIndex()) releases_.clear();
      releaseStep_ = world_.StepIndex();
      // Recorded before PointerUp, so handlers called by this release can already see it.
      releases_.push_back(event.position);
      PointerUp(event.position);
      // A lifted finger no longer points at anything, so nothing stays hovered.
      if (event.touch) SetHover(nullptr);
      break;
    case InputEvent::Type::Wheel:
      Wheel(event.position, event.wheelDelta);
      break;
    case InputEvent::Type::KeyDown:
      KeyDown(event);
      break;
    case InputEvent::Type::TextInput:
      if (Element* f = focused_.Get(); f && f->IsActive())
        if (PointerTarget* t = AsTarget(f); t && t->WantsTextInput()) {
          std::string text = event.text;
          world_.Invoke(f, "OnTextInput", [&] { t->OnTextInput(text); });
        }
      break;
  }
}

void InputRouter::SetHover(Element* target) {
  if (hover_.Get() == target) return;
  if (Element* old = hover_.Get())
    if (PointerTarget* t = AsTarget(old)) world_.Invoke(old, "OnPointerExit", [&] { t->OnPointerExit(); });
  // Changed between the two calls: the old target hears its exit before the new one hears its
  // entry, and Hovered() already names the new one during OnPointerEnter.
  hover_ = Weak<Element>(target);
  if (PointerTarget* t = AsTarget(target)) world_.Invoke(target, "OnPointerEnter", [&] { t->OnPointerEnter(); });
}

Node* InputRouter::HitNode(Vec2 p) {
  Graphic* hit = HitTest(p);
  Node* node = hit ? &hit->GetNode() : nullptr;
  // A hit outside the top modal counts as no hit at all, which blocks presses, hover and the wheel
  // behind it.
  if (Element* modal = TopModal(); node && modal && !IsInside(node, modal->GetNode())) return nullptr;
  return node;
}

void InputRouter::SetRingVisible(bool visible) {
  if (ringVisible_ == visible) return;
  ringVisible_ = visible;
  // Only the focused control can show a ring, so nothing else needs redrawing.
  if (Element* focused = focused_.Get()) FocusRing::MarkChanged(*focused);
}

void InputRouter::PointerDown(Vec2 p) {
  SetRingVisible(false);
  Node* node = HitNode(p);
  // Press and drag targets are searched separately, so a pressable control inside a draggable
  // parent can take the tap while the parent takes the drag.
  Element* press = FindUp(node, [](PointerTarget& t) { return t.AcceptsPress(); });
  Element* drag = FindUp(node, [](PointerTarget& t) { return t.AcceptsDrag(); });
  down_ = true;
  dragging_ = false;
  pressAt_ = p;
  last_ = p;
  pressed_ = Weak<Element>(press);
  dragTarget_ = Weak<Element>(drag);
  SetHover(press);
  // A press elsewhere ends the editing of a focused field.
  PointerTarget* pressTarget = AsTarget(press);
  Element* focusTo = pressTarget && pressTarget->TakesFocusOnPress() ? press : nullptr;
  // Pressing empty space or a target that doesn't take focus clears the focus. This happens before
  // OnPointerDown, so an edit in progress ends before the pressed target reacts.
  if (focusTo != focused_.Get()) Focus(focusTo);
  if (pressTarget) world_.Invoke(press, "OnPointerDown", [&] { pressTarget->OnPointerDown(p); });
}

void InputRouter::PointerMove(Vec2 p) {
  const Vec2 delta = p - last_;
  last_ = p;
  if (!down_) {
    SetHover(FindUp(HitNode(p), [](PointerTarget& t) { return t.AcceptsPress(); }));
    return;
  }
  if (!dragging_) {
    const Vec2 moved = p - pressAt_;
    // Measured from the press point, not the last move: (6, 8) away is exactly 10 and still a tap,
    // while (6, 9) is about 10.8 and starts a drag.
    if (std::hypot(moved.x, moved.y) <= kDragThreshold) return;
    dragging_ = true;
    // A drag is never a tap: the press ends without a click.
    if (Element* press = pressed_.Get()) {
      // Cleared before the call, so Pressed() is already empty while OnPointerUp runs.
      pressed_.Reset();
      if (PointerTarget* t = AsTarget(press)) world_.Invoke(press, "OnPointerUp", [&] { t->OnPointerUp(p, false); });
    }
    SetHover(nullptr);
    if (Element* drag = dragTarget_.Get())
      if (PointerTarget* t = AsTarget(drag)) {
        world_.Invoke(drag, "OnBeginDrag", [&] { t->OnBeginDrag(pressAt_); });
        // The first drag step covers the full distance from the press, so the movement held back
        // by the threshold isn't lost; later steps carry only the change since the last move.
        world_.Invoke(drag, "OnDrag", [&] { t->OnDrag(p, p - pressAt_); });
      }
    return;
  }
  if (Element* drag = dragTarget_.Get())
    if (PointerTarget* t = AsTarget(drag)) world_.Invoke(drag, "OnDrag", [&] { t->OnDrag(p, delta); });
}

void InputRouter::PointerUp(Vec2 p) {
  if (!down_) return;
  // Handles the release position as a move first, so a jump past the threshold with no move event
  // in between still counts as a drag, not a click.
  PointerMove(p);
  down_ = false;
  if (dragging_) {
    dragging_ = false;
    if (Element* drag = dragTarget_.Get())
      if (PointerTarget* t = AsTarget(drag)) world_.Invoke(drag, "OnEndDrag", [&] { t->OnEndDrag(p); });
    dragTarget_.Reset();
    return;
  }
  dragTarget_.Reset();
  Element* press = pressed_.Get();
  pressed_.Reset();
  if (!press) return;
  Element* under = FindUp(HitNode(p), [](PointerTarget& t) { return t.AcceptsPress(); });
  // A click needs the release over the same target, and that target must still be active.
  const bool click = under == press && press->IsActive();
  if (PointerTarget* t = AsTarget(press)) world_.Invoke(press, "OnPointerUp", [&] { t->OnPointerUp(p, click); });
}

void InputRouter::Wheel(Vec2 p, float delta) {
  for (Node* n = HitNode(p); n; n = n->Parent())
    for (const auto& e : n->Elements())
      if (PointerTarget* t = AsTarget(e.get()); t && e->IsActive()) {
        bool used = false;
        world_.Invoke(e.get(), "OnWheel", [&] { used = t->OnWheel(delta); });
        // The wheel climbs from the hit node until an element uses it, so one that returns false
        // passes it on to those further up.
        if (used) return;
      }
}

void InputRouter::Focus(Element* element) {
  // Focusing the current holder again does nothing, so it gets no second OnSelect.
  if (element == focused_.Get()) return;
  // The ring moves with the focus; without it, what focus changes is drawn again by the
  // elements that lose and take it.
  if (Element* old = focused_.Get(); old && ringVisible_) FocusRing::MarkChanged(*old);
  if (Element* old = focused_.Get()) {
    // Remembered with the step so that PushModal can tell whether the focus moved during the same
    // frame.
    previousFocus_ = focused_;
    previousFocusStep_ = world_.StepIndex();
    // Emptied before OnDeselect, so handlers called from there find no focused element.
    focused_.Reset();
    if (PointerTarget* t = AsTarget(old)) world_.Invoke(old, "OnDeselect", [&] { t->OnDeselect(); });
  }
  // Null or an unselectable element ends here with nothing focused.
  if (PointerTarget* t = AsTarget(element); t && t->IsSelectable()) {
    focused_ = Weak<Element>(element);
    world_.Invoke(element, "OnSelect", [&] { t->OnSelect(); });
  }
  // Read again because OnSelect may itself have moved the focus.
  if (Element* now = focused_.Get(); now && ringVisible_) FocusRing::MarkChanged(*now);
}

bool InputRouter::WantsTextInput() const {
  Element* f = focused_.Get();
  const PointerTarget* t = AsTarget(f);
  return t && f->IsActive() && t->WantsTextInput();
}

void InputRouter::PushModal(Element& modal) {
  const Node& node = modal.GetNode();
  // Pushing a registered modal again keeps its entry and the focus recorded the first time.
  if (std::none_of(modals_.begin(), modals_.end(), [&](const OpenModal& m) { return m.modal.Get() == &modal; })) {
    // The focus to give back when it closes: the one it covers, or the one that opening it
    // moved away during this frame (a form that focuses its first field while being built).
    Element* back = focused_.Get();
    if (!back || IsInside(&back->GetNode(), node))
      back = previousFocusStep_ == world_.StepIndex() ? previousFocus_.Get() : nullptr;
    // A return target inside the dialog would be useless once the dialog closes, so none is
    // stored.
    if (back && IsInside(&back->GetNode(), node)) back = nullptr;
    modals_.push_back({Weak<Element>(&modal), Weak<Element>(back)});
  }
  Element* top = TopModal();
  // Checked against the top modal, which need not be the one just pushed if another is drawn above
  // it.
  if (Element* f = focused_.Get(); f && top && !IsInside(&f->GetNode(), top->GetNode())) Focus(nullptr);
  SyncModals();
}

Element* InputRouter::TopModal() {
  // Entries of destroyed dialogs are removed here, while inactive ones stay and count again once
  // they are active.
  std::erase_if(modals_, [](const OpenModal& m) { return !m.modal || m.modal->GetNode().IsDestroyed(); });
  Element* top = nullptr;
  for (const OpenModal& m : modals_)
    if (m.modal->IsActive() && (!top || DrawnAfter(m.modal->GetNode(), top->GetNode()))) top = m.modal.Get();
  return top;
}

void InputRouter::SyncModals() {
  Element* top = TopModal();
  // The same dialog still on top needs no work; with none on top the code runs on, since one may
  // just have closed.
  if (top == topModal_.Get() && top) return;
  // The dialog that was on top has closed: the focus goes back where it was before it opened.
  const bool closed = !topModal_ || !topModal_->IsActive();
  // Has to be read before topReturn_ is replaced below. If the former top is still active, it was
  // only covered by another dialog and no focus goes back.
  Element* back = closed ? topReturn_.Get() : nullptr;
  topModal_ = Weak<Element>(top);
  topReturn_.Reset();
  for (const OpenModal& m : modals_)
    if (m.modal.Get() == top) topReturn_ = m.returnTo;
  Element* f = focused_.Get();
  // The focus returns only if no active element has taken it meanwhile, and never to something
  // behind a dialog that is still open.
  if (back && back->IsActive() && (!f || !f->IsActive()) && (!top || IsInside(&back->GetNode(), top->GetNode())))
    Focus(back);
}

void InputRouter::MoveFocus(bool backwards) {
  std::vector<Element*> order;
  Element* modal = TopModal();
  CollectSelectable(modal ? modal->GetNode() : world_.Root(), order);
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focused_.Get());
  size_t index = 0;
  if (it == order.end())
    index = backwards ? order.size() - 1 : 0;
  else
    index = (static_cast<size_t>(it - order.begin()) + (backwards ? order.size() - 1 : 1)) % order.size();
  Element* next = order[index];
  Focus(next);
  // A control scrolled out of sight is brought into view, in every scroll view around it.
  for (Node* n = next->GetNode().Parent(); n; n = n->Parent())
    if (auto* view = n->Get<ScrollView>()) view->Reveal(next->GetNode().GetWorldRect());
}

void InputRouter::KeyDown(const InputEvent& event) {
  SetRingVisible(true);
  Element* modal = TopModal();
  Element* focused = focused_.Get();
  // A focus that was hidden, or that a dialog now covers, is dropped.
  if (focused && (!focused->IsActive() || (modal && !IsInside(&focused->GetNode(), modal->GetNode())))) {
    Focus(nullptr);
    focused = nullptr;
  }
  if (focused) {
    bool used = false;
    // The focused element is asked before Tab and Escape are handled, so it can keep either key
    // for itself.
    if (PointerTarget* t = AsTarget(focused)) world_.Invoke(focused, "OnKey", [&] { used = t->OnKey(event); });
    if (used) return;
  }
  if (event.key == Key::Tab) {
    MoveFocus(event.shift);
    return;
  }
  // The key stops at the modal whether or not it is used, so Escape can't press a back button
  // behind an open dialog.
  if (modal) {
    if (PointerTarget* t = AsTarget(modal)) world_.Invoke(modal, "OnKey", [&] { t->OnKey(event); });
    return;
  }
  if (event.key == Key::Escape) {
    if (Button* back = Button::ActiveBackButton(world_)) back->Press();
  }
}
