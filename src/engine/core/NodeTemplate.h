// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>

#include "engine/core/Rect.h"

class Node;

// A builder of a node, the one shape for "make one of these" (a list row, a panel, a part of
// a chart): it adds a new node under `parent`, fills it, and returns it. Elements that clone
// parts keep one; screens hand them the builders of their parts.
using NodeTemplate = std::function<Node&(Node& parent)>;

// The builder that adds a child named `name` at `rect` and lets `fill` add its contents.
NodeTemplate MakeNodeTemplate(std::string name, Rect rect, std::function<void(Node&)> fill);
