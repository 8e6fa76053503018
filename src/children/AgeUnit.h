// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "i18n/TextKeys.h"

class Text;

// The small unit beside an age in months, set once before the first frame: the language text
// of `singleKey` when `number` reads exactly "1", else of `multiKey`, without the blanks
// around it (the keys are also written after an age inside a sentence).
class AgeUnit : public Element {
 public:
  Weak<Text> number;
  Weak<Text> unit;
  std::string singleKey = TextKeys::postAgeSingle.String();
  std::string multiKey = TextKeys::postAgeMulti.String();

 protected:
  void OnStart() override;
};
