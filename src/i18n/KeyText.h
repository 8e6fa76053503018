#pragma once

#include <string>

#include "engine/core/Element.h"

// Sets the language text of `key` in the Text label on its own node once more, before its
// first frame: for labels built before the language service has loaded (the start screen
// builds both).
class KeyText : public Element {
 public:
  std::string key;

  // The language text of `key`, which is declared for the resource check; the key itself
  // while no language service exists or its table lacks the key.
  static std::string Lookup(const std::string& key);

 protected:
  void OnStart() override;
};
