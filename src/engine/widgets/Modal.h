// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/widgets/PointerTarget.h"

// Makes its node a dialog: while it is shown, the input stays inside it (see InputRouter)
// and Escape clicks its back button (the last active one inside it), closing this dialog
// only. A dialog without a back button keeps Escape from reaching what lies behind it.
class Modal : public Element, public PointerTarget {
 public:
  bool OnKey(const InputEvent& event) override;

 protected:
  void OnShow() override;
};
