#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Rect.h"

// A node made to order: every clone is a new child with the template's name and layout
// rectangle, whose contents `fill` adds. Its height is the rectangle's height.
struct NodeTemplate {
  std::string name = "row";
  Rect rect;
  std::function<void(Node&)> fill;

  Node& Clone(Node& parent) const {
    Node& node = parent.AddChild(name);
    node.SetRect(rect);
    if (fill) fill(node);
    return node;
  }
  float Height() const { return rect.size.y; }
};
