#pragma once

#include "engine/core/Element.h"

// Hides its own node when the pointer is released outside the node's rectangle, wherever
// the press began; a release inside changes nothing. Uses the world's PointerReleases
// (installing it at start when the world has a plain router).
class OutsideTouch : public Element {
 protected:
  void OnStart() override;
  void OnFrame() override;
};
