// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"

// Seeds the preferences once per start, before the first frame: unit defaults when
// missing, no current child.
class InitialiseScript : public Element {
 protected:
  void OnStart() override;
};
