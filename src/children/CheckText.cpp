// SPDX-License-Identifier: Apache-2.0
#include "children/CheckText.h"

#include <system_error>

#include "children/SaveError.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"

// The side changes before anything is stored, so an undo has to turn back both the knob and the
// preference.
void CheckText::OnClick() {
  left = !left;
  UpdatePosition();
  if (!usePrefString) return;
  World& world = GetWorld();
  Prefs& prefs = world.Prefs();
  const bool had = prefs.HasKey(prefsString);
  const int32_t before = prefs.GetInt(prefsString);
  prefs.SetInt(prefsString, left ? 1 : 0);
  prefs.Save();
  // Only a toggle with a `saveError` label is put back.
  if (const int failure = prefs.SaveFailure(); failure && saveError) {
    if (had)
      prefs.SetInt(prefsString, before);
    else
      prefs.DeleteKey(prefsString);
    // Flipped directly, because going through OnClick would store and save again.
    left = !left;
    UpdatePosition();
    SaveError::Report(world, "The setting " + prefsString,
                      std::system_error(failure, std::generic_category(), "preferences"), saveError);
    return;
  }
  SaveError::Clear(saveError);
}

// Keeps the knob and the string in step; code that sets `left` must call this afterwards.
void CheckText::UpdatePosition() {
  GetNode().SetOffset({left ? leftPos : rightPos, 0.0f});
  currentString_ = left ? leftPosString : rightPosString;
}

std::function<void(bool)> CheckText::KnobPlacer() {
  // Holds the toggle weakly, so the function may outlive it.
  return [self = Weak<CheckText>(this)](bool value) {
    if (self) self->Left(value);
  };
}
