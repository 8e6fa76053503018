// SPDX-License-Identifier: Apache-2.0
#include "ui/FadeMask.h"

#include "engine/widgets/Image.h"

void FadeMask::OnCreate() { StartRoutine(Fade()); }

Routine FadeMask::Fade() {
  Image* target = image.Get();
  if (!target) co_return;
  const Color color = target->GetColor();
  target->SetColor(color.WithAlpha(0.0f));
  co_await NextFrame();
  // The image is looked up again, since it may have gone during the wait; the colour was saved
  // before hiding.
  if (Image* shown = image.Get()) shown->SetColor(color.WithAlpha(1.0f));
}
