#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/PendingMeasurement.h"
#include "data/myPair.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class ChildScreen;
class InputField;
class Numbers;

// The growth measurement entry: reads a height or weight typed in the chosen unit and stores
// it in metric at the child's current age, as a sample of its series and as the child's
// current value. `newpair` is the sample being stored, the one DatabaseManager::UpdateHeights /
// UpdateWeights read.
class GetText : public Element {
 public:
  Weak<InputField> maininput;
  Weak<ChildScreen> cscreen;
  // "height" or "weight": the series edited, and the child-row column onEndEdit changes.
  std::string update = "height";
  // The screen onEndEdit loads afterwards (names match without regard to case).
  std::string reloadScreen = "babyscreen";
  // When set, onEndEdit is subscribed to the field's end of edit too, after ListInput.
  bool bindEndEdit = false;

  std::string intext;
  double conv = 0.0;
  static inline myPair& newpair = PendingMeasurement::newpair;

  // Reads the field's text and stores it. Empty text logs "Main Input Empty"; text that is
  // not a number, is 0, NaN or infinite (also once converted) stores nothing.
  void ListInput(InputField& input);
  // Writes the typed value into the cached child row, closes the input and reloads the screen.
  void onEndEdit();

  // A typed text as a metric value: read leniently ("." or "," as the decimal mark, blanks
  // around it), converted from the display unit of `update`; nothing for text that is not a
  // number, for 0 and for values that are not finite in single precision.
  std::optional<double> Typed(std::string_view text) const;

 protected:
  void OnStart() override;
};
