// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Node.h"

class World;

// Draws the tree when the world changed. Implemented by the drawing layer.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(World& world) = 0;
  // Runs some of the world's warm-up tasks and draws the layers it was asked to prepare,
  // after a frame; a renderer without caches has nothing to warm and leaves them.
  virtual void WarmUp(World&) {}

 protected:
  static void DrawElement(Element& element, Canvas& canvas) { element.OnDraw(canvas); }
  // Whether the node itself is shown (its own flag; the walk checks the ancestors).
  static bool Visible(const Node& node) { return node.active_ && !node.destroyed_ && !node.culled_; }
  static const std::vector<std::unique_ptr<Node>>& ChildrenOf(const Node& node) { return node.children_; }
  // Where a drawing takes the node to stand, unnoticed by the world (nothing is marked as
  // changed); the drawing sets the offset back before it returns.
  static void SetDrawnOffset(const Node& node, Vec2 offset) { const_cast<Node&>(node).rect_.offset = offset; }
  // Whether the node's elements drew anything the last time they were drawn, as the renderer
  // notes it.
  static void NoteDrew(const Node& node, bool drew) { const_cast<Node&>(node).drew_ = drew; }
  static bool Drew(const Node& node) { return node.drew_; }
};
