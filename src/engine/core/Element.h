// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Trackable.h"

class Node;
class World;
class Canvas;
class PointerTarget;

// Base of every screen element. Hooks are virtual methods with empty defaults; the world
// calls them (see World for the frame order) and never depends on a subclass calling its base.
class Element : public Trackable {
 public:
  Element() = default;
  ~Element() override = default;

  Node& GetNode() const { return *node_; }
  // False for an element made on its own, outside any node (tests of plain logic).
  bool IsAttached() const { return node_ != nullptr; }
  World& GetWorld() const;
  // True while this element's node exists and is active in the hierarchy.
  bool IsActive() const;

  // Runs the routine's first step at once; the world resumes it until it ends or this
  // element is destroyed.
  void StartRoutine(Routine routine);
  // Ends every routine of this element.
  void StopAllRoutines();

  // The element's class name, for the debug log.
  std::string TypeName() const;
  // Its pointer and keyboard side when its class is a PointerTarget, else null; known from
  // the moment it is added, so input dispatch needs no cast.
  PointerTarget* AsPointerTarget() const { return pointerTarget_; }

 protected:
  // Once, after the node's tree is built and configured (or when it first becomes active).
  virtual void OnCreate() {}
  // Each time the element becomes active in the hierarchy.
  virtual void OnShow() {}
  // Each time it stops being active in the hierarchy (hidden or a parent hidden).
  virtual void OnHide() {}
  // Once, before its first frame.
  virtual void OnStart() {}
  // Every frame while active.
  virtual void OnFrame() {}
  // Every frame, after every element's OnFrame and the routines.
  virtual void OnLateFrame() {}
  // When its node is freed, at the end of the frame in which it was destroyed.
  virtual void OnDestroy() {}
  // Draws the element's node; called by the renderer in tree order.
  virtual void OnDraw(Canvas&) {}

 private:
  friend class Node;
  friend class World;
  friend class Renderer;

  Node* node_ = nullptr;
  PointerTarget* pointerTarget_ = nullptr;
  uint64_t birthStep_ = 0;
  uint64_t lastFrameStep_ = 0;
  uint64_t lastLateStep_ = 0;
  bool created_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};
