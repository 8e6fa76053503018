// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Weak.h"

class World;
class Node;
class Element;
class Graphic;
class PointerTarget;

// Routes the world's input: pointer events hit-test the topmost active raycast-target graphic
// under the point (later siblings and children above their parents; clipped views hide what
// lies outside them) and go to the PointerTargets of that node and its ancestors. A tap is a
// press and a release on the same target with no drag of more than kDragThreshold units.
// Keys go to the focused target, then to the open modal (a dialog); Tab moves the focus,
// Escape with nothing else to close clicks the active back button.
// While a modal is open, the one drawn on top holds the input: pointer events reach only
// what lies inside it, Tab walks only its controls, and keys never reach the focus behind it.
class InputRouter : public InputHandler {
 public:
  static constexpr float kDragThreshold = 10.0f;

  explicit InputRouter(World& world);
  // The router of a world, when its input handler is one.
  static InputRouter* Of(World& world);

  void Handle(const InputEvent& event) override;

  // The topmost raycast-target graphic at a canvas point.
  Graphic* HitTest(Vec2 point) const;

  Element* Focused() const { return focused_.Get(); }
  // What the pointer pressed, from the press until its release or drag (null otherwise); set
  // before a press moves the focus, so an edit that the press ends can tell what ended it.
  Element* Pressed() const { return pressed_.Get(); }
  // What takes a press under the mouse pointer (empty while none does, or after a touch).
  Element* Hovered() const { return hover_.Get(); }
  // Gives the focus to a selectable element (or takes it away with null).
  void Focus(Element* element);
  bool WantsTextInput() const;

  // Registers a dialog: while it is active it holds the input (the topmost in drawing order
  // among those open). A focus behind it is taken away, and given back when it closes.
  void PushModal(Element& modal);
  // The open modal drawn on top, if any.
  Element* TopModal();

  // Whether the focused control shows its focus ring: after a key press, until a pointer press.
  bool FocusRingVisible() const { return ringVisible_; }

  // Where the pointer was released during the frame being run (empty in a frame without a
  // release), for elements that react to a tap anywhere on the screen.
  std::vector<Vec2> ReleasesThisFrame() const;

 private:
  uint64_t releaseStep_ = 0;
  std::vector<Vec2> releases_;
  void PointerDown(Vec2 p);
  void PointerMove(Vec2 p);
  void PointerUp(Vec2 p);
  void Wheel(Vec2 p, float delta);
  void KeyDown(const InputEvent& event);
  void MoveFocus(bool backwards);
  void SetHover(Element* target);
  void SetRingVisible(bool visible);
  // Notices a dialog closing (before the next event is handled) and gives the focus back.
  void SyncModals();
  // The hit graphic's node, or null when an open modal lies over it.
  Node* HitNode(Vec2 p);

  World& world_;
  Weak<Element> pressed_;
  Weak<Element> dragTarget_;
  Weak<Element> hover_;
  Weak<Element> focused_;
  Vec2 pressAt_;
  Vec2 last_;
  bool down_ = false;
  bool dragging_ = false;
  bool ringVisible_ = false;
  struct OpenModal {
    Weak<Element> modal;
    Weak<Element> returnTo;
  };
  std::vector<OpenModal> modals_;
  Weak<Element> topModal_;
  Weak<Element> topReturn_;
  Weak<Element> previousFocus_;
  uint64_t previousFocusStep_ = 0;
};
