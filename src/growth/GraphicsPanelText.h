// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

#include "children/ChildScreen.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Node;
class Prefs;
class Numbers;

// Shows the current child's height and weight, in the chosen units, in the first text label
// of each panel, once, when created: the number alone, rounded to 2 decimals ("70.13",
// "70.5", "70"), or "–" when the stored value is not a number.
class GraphicsPanelText : public Element {
 public:
  Weak<Node> weightPan;
  Weak<Node> heightPan;

  static constexpr const char* kNoValue = ChildScreen::kNoValue;
  // The text shown for a stored value (as stored text; read strictly) of `column`.
  static std::string Shown(std::string_view stored, std::string_view column, const Prefs& prefs,
                           const Numbers& numbers);

 protected:
  void OnCreate() override;

 private:
  void Fill(Node* panel, const std::string& column);
};
