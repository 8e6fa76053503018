#include "engine/widgets/InputRouter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/ChildClip.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerTarget.h"

namespace {

PointerTarget* AsTarget(const Element* e) { return e ? e->AsPointerTarget() : nullptr; }

bool Clips(const Node& node) {
  for (const auto& e : node.Elements())
    if (auto* c = dynamic_cast<const ChildClip*>(e.get()); c && c->ClipsChildren()) return true;
  return false;
}

Graphic* Hit(const Node& node, const LayoutFrame& frame, Vec2 p) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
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
  for (Node* n = node; n; n = n->Parent())
    for (const auto& e : n->Elements())
      if (PointerTarget* t = AsTarget(e.get()); t && e->IsActive() && want(*t)) return e.get();
  return nullptr;
}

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
  if (releaseStep_ != world_.StepIndex()) return {};
  return releases_;
}

void InputRouter::Handle(const InputEvent& event) {
  switch (event.type) {
    case InputEvent::Type::PointerDown:
      PointerDown(event.position);
      break;
    case InputEvent::Type::PointerMove:
      PointerMove(event.position);
      break;
    case InputEvent::Type::PointerUp:
      if (releaseStep_ != world_.StepIndex()) releases_.clear();
      releaseStep_ = world_.StepIndex();
      releases_.push_back(event.position);
      PointerUp(event.position);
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
  hover_ = Weak<Element>(target);
  if (PointerTarget* t = AsTarget(target)) world_.Invoke(target, "OnPointerEnter", [&] { t->OnPointerEnter(); });
}

void InputRouter::PointerDown(Vec2 p) {
  Graphic* hit = HitTest(p);
  Node* node = hit ? &hit->GetNode() : nullptr;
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
  if (focusTo != focused_.Get()) Focus(focusTo);
  if (pressTarget) world_.Invoke(press, "OnPointerDown", [&] { pressTarget->OnPointerDown(p); });
}

void InputRouter::PointerMove(Vec2 p) {
  const Vec2 delta = p - last_;
  last_ = p;
  if (!down_) {
    Graphic* hit = HitTest(p);
    SetHover(FindUp(hit ? &hit->GetNode() : nullptr, [](PointerTarget& t) { return t.AcceptsPress(); }));
    return;
  }
  if (!dragging_) {
    const Vec2 moved = p - pressAt_;
    if (std::hypot(moved.x, moved.y) <= kDragThreshold) return;
    dragging_ = true;
    // A drag is never a tap: the press ends without a click.
    if (Element* press = pressed_.Get()) {
      pressed_.Reset();
      if (PointerTarget* t = AsTarget(press)) world_.Invoke(press, "OnPointerUp", [&] { t->OnPointerUp(p, false); });
    }
    SetHover(nullptr);
    if (Element* drag = dragTarget_.Get())
      if (PointerTarget* t = AsTarget(drag)) {
        world_.Invoke(drag, "OnBeginDrag", [&] { t->OnBeginDrag(pressAt_); });
        world_.Invoke(drag, "OnDrag", [&] { t->OnDrag(p, p - pressAt_); });
      }
    return;
  }
  if (Element* drag = dragTarget_.Get())
    if (PointerTarget* t = AsTarget(drag)) world_.Invoke(drag, "OnDrag", [&] { t->OnDrag(p, delta); });
}

void InputRouter::PointerUp(Vec2 p) {
  if (!down_) return;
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
  Graphic* hit = HitTest(p);
  Element* under = FindUp(hit ? &hit->GetNode() : nullptr, [](PointerTarget& t) { return t.AcceptsPress(); });
  const bool click = under == press && press->IsActive();
  if (PointerTarget* t = AsTarget(press)) world_.Invoke(press, "OnPointerUp", [&] { t->OnPointerUp(p, click); });
}

void InputRouter::Wheel(Vec2 p, float delta) {
  Graphic* hit = HitTest(p);
  for (Node* n = hit ? &hit->GetNode() : nullptr; n; n = n->Parent())
    for (const auto& e : n->Elements())
      if (PointerTarget* t = AsTarget(e.get()); t && e->IsActive()) {
        bool used = false;
        world_.Invoke(e.get(), "OnWheel", [&] { used = t->OnWheel(delta); });
        if (used) return;
      }
}

void InputRouter::Focus(Element* element) {
  if (element == focused_.Get()) return;
  if (Element* old = focused_.Get()) {
    focused_.Reset();
    if (PointerTarget* t = AsTarget(old)) world_.Invoke(old, "OnDeselect", [&] { t->OnDeselect(); });
  }
  if (PointerTarget* t = AsTarget(element); t && t->IsSelectable()) {
    focused_ = Weak<Element>(element);
    world_.Invoke(element, "OnSelect", [&] { t->OnSelect(); });
  }
  world_.MarkDirty();
}

bool InputRouter::WantsTextInput() const {
  Element* f = focused_.Get();
  const PointerTarget* t = AsTarget(f);
  return t && f->IsActive() && t->WantsTextInput();
}

void InputRouter::PushModal(Element& modal) { modals_.emplace_back(&modal); }

Element* InputRouter::TopModal() {
  std::erase_if(modals_, [](const Weak<Element>& m) { return !m; });
  for (size_t i = modals_.size(); i-- > 0;)
    if (modals_[i]->IsActive()) return modals_[i].Get();
  return nullptr;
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
  Focus(order[index]);
}

void InputRouter::KeyDown(const InputEvent& event) {
  Element* modal = TopModal();
  Element* focused = focused_.Get();
  if (focused && !focused->IsActive()) {
    Focus(nullptr);
    focused = nullptr;
  }
  // The focused target first, unless a dialog opened over it.
  bool focusInModal = false;
  if (focused && modal)
    for (Node* n = &focused->GetNode(); n; n = n->Parent())
      if (n == &modal->GetNode()) focusInModal = true;
  if (focused && (!modal || focusInModal)) {
    bool used = false;
    if (PointerTarget* t = AsTarget(focused)) world_.Invoke(focused, "OnKey", [&] { used = t->OnKey(event); });
    if (used) return;
  }
  if (event.key == Key::Tab) {
    MoveFocus(event.shift);
    return;
  }
  if (modal) {
    if (PointerTarget* t = AsTarget(modal)) world_.Invoke(modal, "OnKey", [&] { t->OnKey(event); });
    return;
  }
  if (event.key == Key::Escape) {
    if (Button* back = Button::ActiveBackButton(world_)) back->Press();
  }
}
