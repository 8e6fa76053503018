// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

// Shows the disclaimer panel the first time it starts after installation, never again.
class DisclaimerPop : public Element {
 public:
  Weak<Node> disclaimer;

 protected:
  void OnStart() override;
};
