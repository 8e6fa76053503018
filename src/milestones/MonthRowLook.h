// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;
class Image;
class Text;

// Lays a month row out for its height: closed, the title beside a ring with the percentage in
// it; opened (a third of the height), a slim bar with the percentage beside the arrow. The
// colour strip on the row's edge follows the ring's colour, and the arrow's picture its
// mirroring (the renderer draws sprites unmirrored).
class MonthRowLook : public Element {
 public:
  float closedHeight = 168.0f;
  Weak<Node> ring;
  Weak<Text> percent;
  Weak<Image> fill;  // the ring's fill, whose colour the strip takes
  Weak<Image> strip;
  // The arrow's picture follows its mirroring: a mirrored arrow shows `arrowFlipped`.
  Weak<Image> arrow;
  std::string arrowNormal;
  std::string arrowFlipped;
  // Right edge of the slim percentage, from the row's right edge.
  float slimPercentRight = 72.0f;

  bool IsSlim() const { return slim_; }

 protected:
  void OnCreate() override { Apply(true); }
  void OnLateFrame() override { Apply(false); }

 private:
  void Apply(bool force);
  bool slim_ = false;
};
