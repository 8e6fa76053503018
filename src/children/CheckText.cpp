// SPDX-License-Identifier: Apache-2.0
#include "children/CheckText.h"

#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

void CheckText::OnClick() {
  left = !left;
  UpdatePosition();
  if (usePrefString) {
    Prefs& prefs = GetWorld().Prefs();
    prefs.SetInt(prefsString, left ? 1 : 0);
    prefs.Save();
  }
}

void CheckText::UpdatePosition() {
  GetNode().SetOffset({left ? leftPos : rightPos, 0.0f});
  currentString_ = left ? leftPosString : rightPosString;
}

std::function<void(bool)> CheckText::KnobPlacer() {
  return [self = Weak<CheckText>(this)](bool value) {
    if (self) self->Left(value);
  };
}
