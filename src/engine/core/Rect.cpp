// SPDX-License-Identifier: Apache-2.0
#include "engine/core/Rect.h"

#include <algorithm>

// Turns anchor-based rectangles into frames and canvas-space boxes. A root frame comes from
// Canvas; a Child call then places a rectangle inside its parent's frame, carrying origin and
// scale down the tree. World reads a frame's box back in canvas coordinates, ToLocal maps a canvas
// point the other way, and Union merges boxes.
Rect Rect::Fill() {
  Rect r;
  r.anchorMin = {0.0f, 0.0f};
  r.anchorMax = {1.0f, 1.0f};
  r.size = {0.0f, 0.0f};
  return r;
}

Rect Rect::At(Vec2 anchor, Vec2 size, Vec2 offset) {
  Rect r;
  r.anchorMin = anchor;
  r.anchorMax = anchor;
  // With the pivot on the anchor and no offset, anchor (1,1) puts the top-right corner exactly on
  // the parent's.
  r.pivot = anchor;
  r.size = size;
  r.offset = offset;
  return r;
}

WorldRect LayoutFrame::World() const {
  Vec2 a = ToWorld({localX, localY});
  Vec2 b = ToWorld({localX + width, localY + height});
  WorldRect r;
  // A negative scale swaps the two corners, so they are sorted to keep width and height
  // non-negative.
  r.x = a.x < b.x ? a.x : b.x;
  r.y = a.y < b.y ? a.y : b.y;
  r.width = a.x < b.x ? b.x - a.x : a.x - b.x;
  r.height = a.y < b.y ? b.y - a.y : a.y - b.y;
  return r;
}

Vec2 LayoutFrame::ToLocal(Vec2 world) const {
  // A zero scale has no inverse; that axis yields 0 instead of a division by zero.
  return {scale.x != 0.0f ? (world.x - origin.x) / scale.x : 0.0f,
          scale.y != 0.0f ? (world.y - origin.y) / scale.y : 0.0f};
}

LayoutFrame LayoutFrame::Child(const Rect& rect) const {
  // Anchor points inside this node's local rectangle.
  const float minX = localX + rect.anchorMin.x * width;
  const float maxX = localX + rect.anchorMax.x * width;
  const float minY = localY + rect.anchorMin.y * height;
  const float maxY = localY + rect.anchorMax.y * height;
  // In a parent 200 wide, anchors 0 and 1 with size.x -20 give 180; equal anchors give size.x
  // itself.
  const float w = (maxX - minX) + rect.size.x;
  const float h = (maxY - minY) + rect.size.y;
  // The anchor reference point follows the pivot between the two anchors.
  const float pivotX = minX + (maxX - minX) * rect.pivot.x + rect.offset.x;
  const float pivotY = minY + (maxY - minY) * rect.pivot.y + rect.offset.y;

  LayoutFrame child;
  child.origin = ToWorld({pivotX, pivotY});
  child.scale = {scale.x * rect.scale.x, scale.y * rect.scale.y};
  // Keeps the pivot at local 0: width 100 with pivot 0.5 spans -50 to 50.
  child.localX = -rect.pivot.x * w;
  child.localY = -rect.pivot.y * h;
  child.width = w;
  child.height = h;
  return child;
}

LayoutFrame LayoutFrame::Canvas(float width, float height) {
  LayoutFrame f;
  f.width = width;
  f.height = height;
  return f;
}

WorldRect Union(const WorldRect& a, const WorldRect& b) {
  if (a.width <= 0.0f || a.height <= 0.0f) return b;
  if (b.width <= 0.0f || b.height <= 0.0f) return a;
  const float l = std::min(a.Left(), b.Left()), r = std::max(a.Right(), b.Right());
  const float bo = std::min(a.Bottom(), b.Bottom()), t = std::max(a.Top(), b.Top());
  return {l, bo, r - l, t - bo};
}
