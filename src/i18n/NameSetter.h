// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "i18n/TextKeys.h"

class Text;

// Shows the current child's name in `text`, or the language text of `defaultTextKey` while
// no child is chosen; set once before the first frame.
class NameSetter : public Element {
 public:
  Weak<Text> text;
  std::string defaultTextKey = TextKeys::achievements.String();

 protected:
  void OnStart() override;
};
