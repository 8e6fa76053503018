#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Text;

// The small unit beside an age in months, set once before the first frame: `single` when
// `number` reads exactly "1", else `multi`.
class AgeUnit : public Element {
 public:
  Weak<Text> number;
  Weak<Text> unit;
  std::string single, multi;

 protected:
  void OnStart() override;
};
