// SPDX-License-Identifier: Apache-2.0
#pragma once

class Node;

// An element whose node clips the drawing and the hit testing of its children to the node's
// own rectangle (a scroll view's viewport, a mask).
class ChildClip {
 public:
  virtual ~ChildClip() = default;
  virtual bool ClipsChildren() const { return true; }
  // The child that scrolls inside the clip (by its offset's y), if any: the renderer draws it
  // on whole device pixels.
  virtual const Node* ScrolledContent() const { return nullptr; }
};
