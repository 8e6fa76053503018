// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Weak.h"

class Node;

// The pinned header's state.
struct PinData {
  int pinIndex = 0;         // the row the header copies
  bool isPinned = false;    // the header is in use
  bool isHidden = false;    // in use, but hidden while the open month's own row is in view
  Weak<Node> pinnedHolder;  // the open month's milestone holder
  float difference = 0.0f;  // the extra height of the last opening
};
