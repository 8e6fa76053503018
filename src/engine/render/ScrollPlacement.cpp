// SPDX-License-Identifier: Apache-2.0
#include "engine/render/ScrollPlacement.h"

#include <cmath>

#include "engine/render/ChildClip.h"

// Settles scroll positions on whole device pixels and stands content at a coarser step for
// drawing. `PlaceContent` goes first; its `from` is what `PlaceLayer` measures a layer's move
// against. Both change offsets through `Offsets`, which has to live until the drawing is done.
long ScrollPlacement::Pixels(float offset, float scale, double pixelsPerUnit) {
  return std::lround(static_cast<double>(offset) * scale * pixelsPerUnit);
}

const Node* ScrollPlacement::ContentOf(const Node& node) {
  for (const auto& element : node.Elements())
    if (auto* clip = dynamic_cast<const ChildClip*>(element.get()))
      if (const Node* content = clip->ScrolledContent(); content && content->Parent() == &node) return content;
  return nullptr;
}

ScrollPlacement::Offsets::~Offsets() {
  // Last first, so a node set twice, as in `PlaceLayer`, ends at its earliest offset.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) SetDrawnOffset(*it->first, it->second);
}

void ScrollPlacement::Offsets::SetY(const Node& node, float y) {
  const Vec2 offset = node.GetRect().offset;
  saved_.emplace_back(&node, offset);
  SetDrawnOffset(node, {offset.x, y});
}

namespace {
// Floors towards minus infinity: 5000 gives 4096, and -1 gives -4096.
long StepBelow(double pixels) {
  return static_cast<long>(std::floor(pixels / ScrollPlacement::kStep)) * ScrollPlacement::kStep;
}
}  // namespace

ScrollPlacement::Place ScrollPlacement::PlaceContent(const Node& content, float scale, double pixelsPerUnit,
                                                     Offsets& offsets) {
  if (scale == 0.0f) return {};
  const long at = Pixels(content.GetRect().offset.y, scale, pixelsPerUnit);
  const long from = StepBelow(static_cast<double>(at));
  offsets.SetY(content, static_cast<float>(from / (scale * pixelsPerUnit)));
  // At 5000 pixels the content is drawn from 4096 and moved by -904, which is up.
  return {from, from - at};
}

ScrollPlacement::Place ScrollPlacement::PlaceLayer(const Node& layer, const Node& content, long contentFrom,
                                                   float scale, double pixelsPerUnit, Offsets& offsets) {
  if (scale == 0.0f) return {contentFrom, 0};
  // From the step above the layer's top, worked out at one offset for all frames: its
  // coordinates stay small however far down a long page it lies.
  offsets.SetY(content, 0.0f);
  // Measured after the offset is zeroed, so scrolling does not alter the result.
  const long from =
      StepBelow((static_cast<double>(content.GetWorldRect().Top()) - layer.GetWorldRect().Top()) * pixelsPerUnit);
  offsets.SetY(content, static_cast<float>(from / (scale * pixelsPerUnit)));
  return {from, from - contentFrom};
}
