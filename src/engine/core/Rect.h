// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Vec2.h"

// A node's layout rectangle, placed inside its parent's rectangle.
// Anchors and pivot are normalized ((0,0) bottom-left, (1,1) top-right). On an axis where
// anchorMin equals anchorMax the anchor is a point and size is the extent; where they differ
// the rectangle stretches and size is added to the anchored extent (0 = exactly that extent).
// offset is the pivot's position from the anchor reference point; y grows upwards.
struct Rect {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offset{0.0f, 0.0f};
  Vec2 size{100.0f, 100.0f};
  Vec2 scale{1.0f, 1.0f};

  friend bool operator==(const Rect&, const Rect&) = default;

  // Stretched over the whole parent.
  static Rect Fill();
  // A point anchor at the given normalized point of the parent, pivot there too.
  static Rect At(Vec2 anchor, Vec2 size, Vec2 offset = {});
};

// An axis-aligned rectangle in canvas coordinates (y up, origin bottom-left).
struct WorldRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  friend bool operator==(const WorldRect&, const WorldRect&) = default;
  float Left() const { return x; }
  float Right() const { return x + width; }
  float Bottom() const { return y; }
  float Top() const { return y + height; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The smallest rectangle holding both; an empty one (no width or no height) adds nothing.
WorldRect Union(const WorldRect& a, const WorldRect& b);

// Maps a node's local coordinates to canvas coordinates: world = origin + local * scale.
struct LayoutFrame {
  Vec2 origin{0.0f, 0.0f};
  Vec2 scale{1.0f, 1.0f};
  // The node's own rectangle in its local coordinates (the pivot is at 0,0).
  float localX = 0.0f;
  float localY = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  WorldRect World() const;
  Vec2 ToWorld(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y + local.y * scale.y}; }
  Vec2 ToLocal(Vec2 world) const;

  // The frame of a child laid out by `rect` inside this one.
  LayoutFrame Child(const Rect& rect) const;
  // The frame of a root node covering a canvas of the given size.
  static LayoutFrame Canvas(float width, float height);
};
