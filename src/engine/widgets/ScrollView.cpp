// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {
constexpr double kVelocityWindow = 0.1;  // seconds of drag that set the release velocity
constexpr float kStopSpeed = 1.0f;       // units per second
constexpr float kStopPixelsPerFrame = 0.5f;
}  // namespace

void ScrollView::SetContent(Node& content) {
  content_ = Weak<Node>(content);
  Rect r = content.GetRect();
  r.anchorMin.y = r.anchorMax.y = 1.0f;
  r.pivot.y = 1.0f;
  content.SetRect(r);
  SetPosition(r.offset.y);
}

float ScrollView::Position() const {
  Node* c = content_.Get();
  return c ? c->GetRect().offset.y : 0.0f;
}

float ScrollView::MaxPosition() const {
  Node* c = content_.Get();
  if (!c) return 0.0f;
  const float viewport = GetNode().GetWorldRect().height;
  const float content = c->GetWorldRect().height;
  return std::max(0.0f, content - viewport);
}

void ScrollView::SetPosition(float position) {
  Node* c = content_.Get();
  if (!c) return;
  if (!std::isfinite(position)) position = 0.0f;
  position = std::clamp(position, 0.0f, MaxPosition());
  Vec2 offset = c->GetRect().offset;
  offset.y = position;
  c->ScrollOffset(offset, GetNode());
  UpdateCulling();
}

void ScrollView::StopMovement() {
  ++generation_;
  velocity_ = 0.0f;
}

void ScrollView::OnBeginDrag(Vec2) {
  StopMovement();
  dragExact_ = dragPlaced_ = Position();
  sampleCount_ = 0;
  samples_[sampleCount_++ % samples_.size()] = {GetWorld().Time(), Position()};
}

void ScrollView::OnDrag(Vec2, Vec2 delta) {
  // The content follows the finger on whole device pixels, as a glide lands: what it shows
  // keeps its place within a pixel, so kept drawings of it stay valid.
  if (Position() != dragPlaced_) dragExact_ = Position();  // moved by someone else meanwhile
  dragExact_ = std::clamp(dragExact_ + delta.y, 0.0f, MaxPosition());
  const float density = GetWorld().PixelDensity();
  SetPosition(density > 0.0f ? std::round(dragExact_ * density) / density : dragExact_);
  dragPlaced_ = Position();
  samples_[sampleCount_++ % samples_.size()] = {GetWorld().Time(), Position()};
}

void ScrollView::OnEndDrag(Vec2) {
  // The speed over the last moments of the drag; none when the finger rested before lifting.
  const double now = GetWorld().Time();
  const size_t n = std::min(sampleCount_, samples_.size());
  const float end = Position();
  double firstTime = now;
  float firstPos = end;
  for (size_t k = 0; k < n; ++k) {
    const auto& s = samples_[(sampleCount_ - 1 - k) % samples_.size()];
    if (now - s.first > kVelocityWindow) break;
    firstTime = s.first;
    firstPos = s.second;
  }
  // Samples taken in the same frame as the release count as one frame of movement.
  const double span = std::max(now - firstTime, static_cast<double>(GetWorld().DeltaTime()));
  velocity_ = span > 0.0 ? static_cast<float>((end - firstPos) / span) : 0.0f;
  if (!inertia_ || std::fabs(velocity_) < kStopSpeed) {
    velocity_ = 0.0f;
    return;
  }
  StartRoutine(Glide(++generation_));
}

Routine ScrollView::Glide(uint64_t generation) {
  // The glide lands on whole device pixels; it ends when a frame would move it less than half
  // a pixel, which nobody sees, or when it reaches a limit.
  float exact = Position(), placed = exact;
  for (;;) {
    co_await NextFrame();
    if (generation != generation_) co_return;
    const float dt = GetWorld().DeltaTime();
    if (dt <= 0.0f) continue;
    const float density = GetWorld().PixelDensity();
    velocity_ *= std::pow(decelerationRate_, dt);
    if (Position() != placed) exact = Position();  // moved by someone else: go on from there
    exact += velocity_ * dt;
    const float wanted = std::round(exact * density) / density;
    SetPosition(wanted);
    placed = Position();
    if (Position() != wanted || std::fabs(velocity_) * dt * density < kStopPixelsPerFrame) {
      velocity_ = 0.0f;
      co_return;
    }
  }
}

bool ScrollView::OnWheel(float delta) {
  StopMovement();
  SetPosition(Position() + delta * wheelStep_);
  return true;
}

void ScrollView::SetCullsContent(bool culls) {
  cullsContent_ = culls;
  culledRows_ = static_cast<size_t>(-1);
  if (!culls)
    if (Node* c = content_.Get())
      for (size_t i = 0; i < c->ChildCount(); ++i) c->Child(i).SetCulled(false);
}

void ScrollView::OnLateFrame() { UpdateCulling(); }

void ScrollView::CullRowsOf(Node& list) {
  culledLists_.emplace_back(&list);
  culledRows_ = static_cast<size_t>(-1);
}

void ScrollView::UpdateCulling() {
  Node* c = content_.Get();
  if ((!cullsContent_ && culledLists_.empty()) || !c) return;
  const WorldRect view = GetNode().GetWorldRect();
  const WorldRect content = c->GetWorldRect();
  const std::array<float, 8> now{content.x, content.y, content.width, content.height,
                                 view.x,    view.y,    view.width,    view.height};
  size_t rows = cullsContent_ ? c->ChildCount() : 0;
  for (const Weak<Node>& list : culledLists_)
    if (Node* l = list.Get()) rows += l->ChildCount() + 1;
  if (now == culledFor_ && rows == culledRows_) return;
  culledFor_ = now;
  culledRows_ = rows;
  const float reach = view.height;
  const float low = view.Bottom() - reach, high = view.Top() + reach;
  auto cull = [&](Node& parent) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
      Node& row = parent.Child(i);
      const WorldRect r = row.GetWorldRect();
      // A viewport's height away, past the clip: culling it changes no pixel.
      row.SetCulledOutOfSight(r.Top() < low || r.Bottom() > high);
    }
  };
  if (cullsContent_) cull(*c);
  for (const Weak<Node>& list : culledLists_)
    if (Node* l = list.Get()) cull(*l);
}

void ScrollView::Reveal(const WorldRect& rect, float margin) {
  if (!content_) return;
  const WorldRect view = GetNode().GetWorldRect();
  // Content moves up by as much as the position grows; the top wins over the bottom.
  float shift = 0.0f;
  if (rect.Bottom() - margin < view.Bottom()) shift = view.Bottom() - (rect.Bottom() - margin);
  if (rect.Top() + shift + margin > view.Top()) shift -= rect.Top() + shift + margin - view.Top();
  if (shift == 0.0f) return;
  const float position = Position() + shift;
  StopMovement();
  SetPosition(position);
}
