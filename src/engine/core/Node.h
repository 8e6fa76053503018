// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Rect.h"
#include "engine/core/Trackable.h"

class World;
class PointerTarget;

// A visual object: a name, an own active flag, a layout rectangle, owned children in sibling
// order and owned elements. Nodes are never copied; a template is cloned by running its
// builder again. Changes made while the world walks the tree take effect for the walk of
// the next frame.
class Node : public Trackable {
 public:
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return active_; }
  void SetActive(bool active);
  // The same for a node whose drawing, its subtree's included, lies within `area` (canvas
  // units): only that area is drawn again, not the whole canvas.
  void SetActive(bool active, const WorldRect& area);
  bool ActiveInHierarchy() const;

  Node* Parent() const { return parent_; }
  World* GetWorld() const { return world_; }
  size_t ChildCount() const { return children_.size(); }
  Node& Child(size_t index) const { return *children_.at(index); }

  // A new, active child at the end of the sibling list.
  Node& AddChild(std::string name);
  // Moves this node under another parent (last sibling). With keepWorldPosition the node
  // stays where it is on screen; otherwise it takes its layout in the new parent as it is.
  void SetParent(Node& parent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

  const Rect& GetRect() const { return rect_; }
  void SetRect(const Rect& rect);
  // The same for a node whose drawing, its subtree's included, stays within its rectangle
  // grown by `reach` units: only where it was and where it is now are drawn again.
  void SetRect(const Rect& rect, float reach);
  void SetAnchors(Vec2 anchorMin, Vec2 anchorMax);
  void SetPivot(Vec2 pivot);
  void SetOffset(Vec2 offset);
  // Moves the node within `viewport`, a clipping ancestor, as a scroll view moves its content:
  // the world is told the viewport's content scrolled, so that the renderer may move the pixels
  // it kept instead of drawing the viewport again.
  void ScrollOffset(Vec2 offset, Node& viewport);
  void SetSize(Vec2 size);
  // As SetRect with a reach.
  void SetSize(Vec2 size, float reach);
  void SetScale(Vec2 scale);
  // Layout in canvas coordinates, computed from the ancestors.
  LayoutFrame Frame() const;
  WorldRect GetWorldRect() const { return Frame().World(); }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    static_assert(std::is_base_of_v<Element, T>);
    auto element = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *element;
    if constexpr (std::is_base_of_v<PointerTarget, T>) static_cast<Element&>(ref).pointerTarget_ = &ref;
    Attach(std::move(element));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (const auto& e : elements_)
      if (auto* t = dynamic_cast<T*>(e.get()); t && !e->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = true) const {
    if (auto* t = Get<T>()) return t;
    for (const auto& c : children_) {
      if (c->destroyed_ || (!includeInactive && !c->active_)) continue;
      if (auto* t = c->template GetInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetAllInChildren(std::vector<T*>& out) const {
    for (const auto& e : elements_)
      if (auto* t = dynamic_cast<T*>(e.get()); t && !e->destroyed_) out.push_back(t);
    for (const auto& c : children_)
      if (!c->destroyed_) c->GetAllInChildren(out);
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> out;
    GetAllInChildren(out);
    return out;
  }
  const std::vector<std::unique_ptr<Element>>& Elements() const { return elements_; }

  // The first descendant (depth first, this node included) with that name.
  Node* Find(std::string_view name);
  // The path of names from the root, for messages.
  std::string Path() const;

  // Marks this node and its subtree destroyed at once; they are freed at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // A culled node lies out of sight (a scroll view marks the rows it scrolled away): the frame
  // walks and the renderer pass over its subtree, which keeps its state and stays active.
  void SetCulled(bool culled);
  // The same for a node wholly outside what a clipping ancestor shows (a row far past its
  // scroll view's viewport): no pixel changes, so nothing is drawn again.
  void SetCulledOutOfSight(bool culled);
  bool IsCulled() const { return culled_; }

  // A cached layer: the renderer keeps the pixels of this node's subtree and shows them again,
  // wherever the node moves by whole pixels, until something inside it changes (a node of the
  // subtree changes, is added or destroyed, or an element repaints). The node's own elements
  // are drawn each frame and the kept pixels shown where those are opaque (a card's
  // background), so they equal a direct drawing; a layer whose children draw elsewhere is drawn
  // as any node. What the children draw must stay within the node's rectangle (grown by the
  // renderer's layer margin when the node does not clip them).
  void SetCachedLayer(bool cached);
  bool IsCachedLayer() const { return cachedLayer_; }
  // Changes whenever the layer's pixels must be drawn again.
  uint64_t LayerVersion() const { return layerVersion_; }
  // Tells the cached layers this node lies in (itself and its ancestors, when so marked) that
  // what it draws has changed. Elements that draw from state of their own call it when that
  // state changes (Graphic does, on Repaint).
  void InvalidateLayers();

  // A persistent node survives screen loads; it is moved to the top of the tree.
  void SetPersistent(bool persistent);
  bool IsPersistent() const { return persistent_; }

 private:
  friend class World;
  friend class Renderer;
  explicit Node(std::string name) : name_(std::move(name)) {}

  void Attach(std::unique_ptr<Element> element);
  void GetAllInChildrenRaw(std::vector<Element*>& out) const;
  void MarkDestroyed();
  // `seen`: whether the change can show; one inside a hidden subtree redraws nothing.
  void Changed(bool activation, bool seen = true);
  void InvalidateOuterLayers();
  std::unique_ptr<Node> Detach();

  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  bool culled_ = false;
  bool drew_ = false;  // whether its elements drew anything the last time they were drawn
  bool cachedLayer_ = false;
  uint64_t layerVersion_ = 0;
  Node* parent_ = nullptr;
  World* world_ = nullptr;
  uint64_t birthStep_ = 0;
  Rect rect_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Element>> elements_;
};
