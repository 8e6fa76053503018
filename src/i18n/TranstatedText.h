#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Text;

// Shows the language text of `key` in the Text label on its own node, set once before the
// first frame. A key missing from the table ends that hook: the label keeps what it held.
// The screen that configures a key must also declare it (TextKeys::Declare) where the
// screen is registered, so that the resource check covers it.
class TranstatedText : public Element {
 public:
  TranstatedText() = default;
  // Also declares the key.
  explicit TranstatedText(std::string key);

  std::string key;
  Weak<Text> text;  // found at start

  // Sets the label to the text of `key` again.
  void UpdateText();

 protected:
  void OnStart() override;
};
