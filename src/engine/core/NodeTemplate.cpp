// SPDX-License-Identifier: Apache-2.0
#include "engine/core/NodeTemplate.h"

#include "engine/core/Node.h"

// Moves the name, rectangle and fill step into a closure that owns them, so it can run repeatedly.
// The rectangle is set before `fill` runs, and an empty `fill` is skipped.
NodeTemplate MakeNodeTemplate(std::string name, Rect rect, std::function<void(Node&)> fill) {
  return [name = std::move(name), rect, fill = std::move(fill)](Node& parent) -> Node& {
    Node& node = parent.AddChild(name);
    node.SetRect(rect);
    if (fill) fill(node);
    return node;
  };
}
