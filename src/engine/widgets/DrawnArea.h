// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Rect.h"

class Node;

// Where `node` and what it holds draw (canvas units): where each graphic paints, a little more
// around one that does not say; hidden nodes draw nothing, and what a clipping node holds
// draws within it. A panel that only holds cards spans the page but paints only the cards.
WorldRect DrawnArea(const Node& node);
