// SPDX-License-Identifier: Apache-2.0
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/World.h"

// Keeps the node tree and reports its changes to the world and to the cached layers around a node.
// Most setters return early on an equal value, store the new one and call Changed, which bumps the
// layer versions, asks for a redraw when the change can show and queues activation work. Variants
// that know the affected area mark just that area and bypass the full redraw. Layout is not
// stored: Frame computes it from the ancestors on each call, so code that needs the old place must
// read it before changing anything.
Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
  // One inactive or destroyed node on the way to the root is enough to hide this one.
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_ || n->destroyed_) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  // Asks the parent, not this node: after switching off, this node's own ActiveInHierarchy is
  // false, yet the place it leaves must be redrawn.
  Changed(true, !parent_ || parent_->ActiveInHierarchy());
}

void Node::SetActive(bool active, const WorldRect& area) {
  if (active_ == active) return;
  active_ = active;
  if (world_ && (!parent_ || parent_->ActiveInHierarchy())) world_->MarkDirty(area, *this);
  // The area is already marked, so `seen` is false here to avoid a wider redraw; activation is
  // still queued.
  Changed(true, false);
}

Node& Node::AddChild(std::string name) {
  auto child = std::unique_ptr<Node>(new Node(std::move(name)));
  // Taken before the move into `children_`, which leaves `child` empty.
  Node& ref = *child;
  child->parent_ = this;
  child->world_ = world_;
  child->birthStep_ = world_ ? world_->StepIndex() : 0;
  children_.push_back(std::move(child));
  ref.Changed(true, ActiveInHierarchy());
  return ref;
}

// Hands ownership to the caller, or null for a node without a parent. It reports nothing to the
// world or the layers; SetParent does that around it.
std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
  if (&parent == parent_ || !parent_) return;
  for (const Node* n = &parent; n; n = n->parent_)
    if (n == this) return;  // a node cannot move under its own subtree
  // Measured before the move, since it depends on the ancestors the node is about to leave.
  const LayoutFrame beforeFrame = Frame();
  InvalidateOuterLayers();  // the layers it leaves
  std::unique_ptr<Node> self = Detach();
  parent_ = &parent;
  parent.children_.push_back(std::move(self));
  if (keepWorldPosition) {
    // Keep the pivot where it was on screen, with the same world size.
    const LayoutFrame pf = parent.Frame();
    const Vec2 pivotWorld = beforeFrame.origin;
    // Lays the node out in the new parent with no offset and unit scale. The offset is then the
    // distance from there to the old pivot, in the parent's units: a pivot at (30, 40) against a
    // base of (10, 10) gives (20, 30).
    LayoutFrame unshifted = pf.Child(Rect{rect_.anchorMin, rect_.anchorMax, rect_.pivot, {0, 0}, rect_.size, {1, 1}});
    Vec2 local = pf.ToLocal(pivotWorld);
    Vec2 base = pf.ToLocal(unshifted.origin);
    rect_.offset = local - base;
    // A world scale of 2 under a parent scaled by 4 becomes 0.5. A parent scale of 0 cannot be
    // divided by, so the node's own scale stays as it was.
    if (pf.scale.x != 0.0f) rect_.scale.x = beforeFrame.scale.x / pf.scale.x;
    if (pf.scale.y != 0.0f) rect_.scale.y = beforeFrame.scale.y / pf.scale.y;
  }
  // `seen` stays true even if the new parent is hidden, because the node may have been visible
  // where it was.
  Changed(true);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  const int current = SiblingIndex();
  // Clamping lets SetAsLastSibling pass a huge index without knowing the count.
  const int target = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (target == current) return;
  std::unique_ptr<Node> self = std::move(s[current]);
  s.erase(s.begin() + current);
  // `target` is the index in the finished list, after the removal: moving A to 2 in A B C D gives
  // B C A D.
  s.insert(s.begin() + target, std::move(self));
  Changed(false, ActiveInHierarchy());
}

void Node::SetRect(const Rect& rect) {
  if (rect_ == rect) return;
  rect_ = rect;
  Changed(false, ActiveInHierarchy());
}
void Node::SetRect(const Rect& rect, float reach) {
  if (rect_ == rect) return;
  const bool seen = world_ && ActiveInHierarchy();
  // Reads the current rectangle at each call, so the call before the change marks the old place
  // and the one after it the new place.
  auto around = [&] {
    const WorldRect r = GetWorldRect();
    return WorldRect{r.x - reach, r.y - reach, r.width + 2 * reach, r.height + 2 * reach};
  };
  if (seen) world_->MarkDirty(around(), *this);
  rect_ = rect;
  // Called directly rather than through Changed, which would mark more than the two areas.
  InvalidateOuterLayers();
  if (seen) world_->MarkDirty(around(), *this);
}
void Node::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
  if (rect_.anchorMin == anchorMin && rect_.anchorMax == anchorMax) return;
  rect_.anchorMin = anchorMin;
  rect_.anchorMax = anchorMax;
  Changed(false, ActiveInHierarchy());
}
void Node::SetPivot(Vec2 pivot) {
  if (rect_.pivot == pivot) return;
  rect_.pivot = pivot;
  Changed(false, ActiveInHierarchy());
}
void Node::SetOffset(Vec2 offset) {
  if (rect_.offset == offset) return;
  rect_.offset = offset;
  Changed(false, ActiveInHierarchy());
}
void Node::ScrollOffset(Vec2 offset, Node& viewport) {
  if (rect_.offset == offset) return;
  const Vec2 before = rect_.offset;
  rect_.offset = offset;
  InvalidateOuterLayers();
  if (!world_ || !ActiveInHierarchy()) return;
  // Only a purely vertical move of the viewport's direct child is reported as a scroll; any other
  // move redraws the canvas.
  if (offset.x == before.x && parent_ == &viewport)
    world_->MarkScrolled(viewport, *this, before.y, offset.y);
  else
    world_->MarkDirty();
}
void Node::SetSize(Vec2 size) {
  if (rect_.size == size) return;
  rect_.size = size;
  Changed(false, ActiveInHierarchy());
}
void Node::SetSize(Vec2 size, float reach) {
  Rect r = rect_;
  r.size = size;
  SetRect(r, reach);
}
void Node::SetScale(Vec2 scale) {
  if (rect_.scale == scale) return;
  rect_.scale = scale;
  Changed(false, ActiveInHierarchy());
}

LayoutFrame Node::Frame() const {
  if (!parent_) {
    // A root in a world takes the canvas size and ignores its own rectangle, which counts only
    // outside a world.
    if (world_) return LayoutFrame::Canvas(world_->CanvasSize().x, world_->CanvasSize().y);
    return LayoutFrame::Canvas(rect_.size.x, rect_.size.y);
  }
  return parent_->Frame().Child(rect_);
}

Node* Node::Find(std::string_view name) {
  // A destroyed node hides its whole subtree from the search, although it is not freed yet.
  if (destroyed_) return nullptr;
  if (name_ == name) return this;
  for (auto& c : children_)
    if (Node* found = c->Find(name)) return found;
  return nullptr;
}

std::string Node::Path() const {
  std::string path = parent_ ? parent_->Path() + "/" : std::string();
  return path + name_;
}

void Node::Attach(std::unique_ptr<Element> element) {
  element->node_ = this;
  element->birthStep_ = world_ ? world_->StepIndex() : 0;
  elements_.push_back(std::move(element));
  // Changed reaches only the layers around this node, so the node's own layer is invalidated here.
  InvalidateLayers();
  Changed(true, ActiveInHierarchy());
}

// Unlike GetAllInChildren, this also collects destroyed elements and those under destroyed nodes.
void Node::GetAllInChildrenRaw(std::vector<Element*>& out) const {
  for (const auto& e : elements_) out.push_back(e.get());
  for (const auto& c : children_) c->GetAllInChildrenRaw(out);
}

void Node::MarkDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  for (auto& e : elements_) {
    e->destroyed_ = true;
    // Weak references expire at once, while the objects stay in memory until the world frees them.
    e->ExpireWeakReferences();
  }
  for (auto& c : children_) c->MarkDestroyed();
  ExpireWeakReferences();
}

void Node::Destroy() {
  if (destroyed_) return;
  if (!parent_) return;  // the canvas root lives as long as its world
  // Bumps the layers above so that they are drawn again without this node.
  InvalidateOuterLayers();
  MarkDestroyed();
  if (world_) world_->NodeDestroyed();
}

void Node::SetPersistent(bool persistent) {
  persistent_ = persistent;
  // Moves a nested node directly under the root and keeps its place on screen; clearing the flag
  // does not move it back.
  if (persistent && world_ && parent_ && parent_ != &world_->Root()) SetParent(world_->Root(), true);
}

void Node::SetCulled(bool culled) {
  if (culled_ == culled) return;
  culled_ = culled;
  Changed(false, ActiveInHierarchy());
}

void Node::SetCachedLayer(bool cached) {
  if (cachedLayer_ == cached) return;
  cachedLayer_ = cached;
  // Bumped when switched either way, so pixels kept under an earlier version no longer match.
  ++layerVersion_;
}

void Node::InvalidateLayers() {
  if (cachedLayer_) ++layerVersion_;
  InvalidateOuterLayers();
}

void Node::InvalidateOuterLayers() {
  for (Node* n = parent_; n; n = n->parent_)
    if (n->cachedLayer_) ++n->layerVersion_;
}

void Node::SetCulledOutOfSight(bool culled) {
  if (culled_ == culled) return;
  culled_ = culled;
  // Differs from SetCulled only in passing `seen` as false, so the caller must be sure that no
  // pixel changes.
  Changed(false, false);
}

void Node::Changed(bool activation, bool seen) {
  // Its place and state show in the layers around it; its own layer is kept by where it lies.
  InvalidateOuterLayers();
  // A tree outside a world still keeps its layer versions current, but has nobody to ask for a
  // redraw or activation.
  if (!world_) return;
  if (seen) world_->MarkDirtyBy(*this);
  if (activation) world_->QueueActivation(*this);
}
