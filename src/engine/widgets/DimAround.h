// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;

// Dims its node's rectangle, as a see-through fill over it would, except within `opaque` (a
// fully opaque card with corners of `cornerRadius`, drawn over the dim), which hides that part
// anyway: a dialog's card covers half the canvas, and blending the dim under it is wasted.
// The part left out lies on whole pixels inside the card's straight sides, so the picture is
// that of the whole fill.
class DimAround : public Element {
 public:
  Color color;
  Weak<Node> opaque;
  float cornerRadius = 0.0f;

 protected:
  void OnDraw(Canvas& canvas) override;
};
