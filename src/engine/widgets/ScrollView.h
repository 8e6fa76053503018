// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Rect.h"
#include "engine/core/Weak.h"
#include "engine/render/ChildClip.h"
#include "engine/widgets/PointerTarget.h"

class Node;

// A vertical scroll view: its node is the viewport (it clips its children) and a content node
// inside it is moved by drags, with inertia after the release, and by the mouse wheel. The
// content is anchored at the viewport's top; its local y is the scroll offset, clamped to
// 0 .. max(0, content height - viewport height).
class ScrollView : public Element, public PointerTarget, public ChildClip {
 public:
  void SetContent(Node& content);
  Node* Content() const { return content_.Get(); }

  float Position() const;
  void SetPosition(float position);  // clamped
  float MaxPosition() const;
  float Velocity() const { return velocity_; }
  void StopMovement();
  // Scrolls the least that brings a rectangle of the content (canvas units) into the viewport,
  // with `margin` around it; a rectangle taller than the viewport shows its top.
  void Reveal(const WorldRect& rect, float margin = 16.0f);

  void SetInertia(bool inertia) { inertia_ = inertia; }
  // The share of the velocity that is left after one second of gliding.
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  // Units moved per wheel notch.
  void SetWheelStep(float step) { wheelStep_ = step; }
  // Long lists: the content's rows (its children) lying more than a viewport's height away
  // from the viewport are culled, so neither the frame walks nor drawing visit them.
  void SetCullsContent(bool culls);
  // The same for the rows (children) of a list deeper inside the content.
  void CullRowsOf(Node& list);

  const Node* ScrolledContent() const override { return content_.Get(); }

  bool AcceptsDrag() const override { return true; }
  void OnBeginDrag(Vec2) override;
  void OnDrag(Vec2 position, Vec2 delta) override;
  void OnEndDrag(Vec2) override;
  bool OnWheel(float delta) override;

 protected:
  void OnLateFrame() override;

 private:
  Routine Glide(uint64_t generation);
  void UpdateCulling();

  Weak<Node> content_;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float wheelStep_ = 80.0f;
  float dragExact_ = 0.0f, dragPlaced_ = 0.0f;  // where the finger has the content, where it stands
  float velocity_ = 0.0f;
  uint64_t generation_ = 0;
  // Recent drag samples (time, position), for the release velocity.
  std::array<std::pair<double, float>, 8> samples_{};
  size_t sampleCount_ = 0;
  bool cullsContent_ = false;
  std::vector<Weak<Node>> culledLists_;
  // What the culling was worked out for: content rectangle, viewport rectangle, row count.
  std::array<float, 8> culledFor_{};
  size_t culledRows_ = 0;
};
