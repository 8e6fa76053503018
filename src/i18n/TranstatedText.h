// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "i18n/TextKey.h"

class Text;

// Shows the language text of `key` in the Text label on its own node, set once before the
// label is first drawn: when it is made, and again at its start for a label whose text was
// changed in between. A key missing from the table ends that hook: the label keeps what it held.
class TranstatedText : public Element {
 public:
  TranstatedText() = default;
  explicit TranstatedText(TextKey k) : key(k.String()) {}

  std::string key;
  Weak<Text> text;  // found at start

  // Sets the label to the text of `key` again.
  void UpdateText();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  std::string shown_;  // what it set when made
};
