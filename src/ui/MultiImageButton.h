// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "engine/core/Weak.h"
#include "engine/widgets/Button.h"

// A button that tints every graphic of its target graphic's object and the objects below it
// together, by state (the selected state takes the colour block's selected colour), from its
// start on. It keeps its target graphic itself, so the plain button tints nothing of its own.
class MultiImageButton : public Button {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };

  // Only ColorTint is supported: any other mode reports an error on every state change.
  Transition transition = Transition::ColorTint;

  void SetTargetGraphic(Graphic& graphic);
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }

  // Every graphic on the target graphic's object and below it, collected on first use.
  const std::vector<Weak<Graphic>>& Graphics();
  // Cross-fades every graphic to `targetColor`, alpha included: at once, or over the colour
  // block's fade duration.
  void ColorTween(Color targetColor, bool instant);
  // Called whenever the visual state changes. Throws std::logic_error for a transition
  // other than ColorTint.
  void DoStateTransition(State state, bool instant);

 protected:
  void OnStart() override;
  void OnStateChanged(State state, bool instant) override;

 private:
  // An unsupported transition is logged: a state change is not the place to stop.
  void Follow(State state, bool instant);

  Weak<Graphic> targetGraphic_;
  std::vector<Weak<Graphic>> m_graphics;
  bool built_ = false;
  bool following_ = false;  // from the start on, once its graphics exist
};
