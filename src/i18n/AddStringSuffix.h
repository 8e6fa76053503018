// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "i18n/UnitSuffix.h"

class Text;

// Appends the unit suffix (see UnitSuffix for its fields) to the Text label on its own node,
// once before the first frame. A later SetText on the label drops it.
class AddStringSuffix : public Element, public UnitSuffix {
 public:
  Weak<Text> text;  // found on creation

 protected:
  void OnCreate() override;
  void OnStart() override;
};
