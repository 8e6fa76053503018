// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/Modal.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputRouter.h"

// Joins the world's input router when shown, if there is one; from then on Escape counts as used
// even when no back button was pressed.
void Modal::OnShow() {
  if (InputRouter* router = InputRouter::Of(GetWorld())) router->PushModal(*this);
}

bool Modal::OnKey(const InputEvent& event) {
  if (event.key != Key::Escape) return false;
  if (Button* back = Button::BackButtonIn(GetNode())) back->Press();
  return true;
}
