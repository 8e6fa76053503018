// SPDX-License-Identifier: Apache-2.0
#pragma once

// An element whose node clips the drawing and the hit testing of its children to the node's
// own rectangle (a scroll view's viewport, a mask).
class ChildClip {
 public:
  virtual ~ChildClip() = default;
  virtual bool ClipsChildren() const { return true; }
};
