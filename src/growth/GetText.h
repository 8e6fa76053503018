// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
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
class Text;
class KeepOrChange;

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
  // When set, onEndEdit runs after ListInput at the field's end of edit too, unless the value
  // was refused or the parent is being asked about it.
  bool bindEndEdit = false;

  // Optional: the label under the field that says why a value is refused (`refusedText`),
  // the check of a value far outside what children of this age measure (metric value in,
  // true when far outside), and the question whether to keep such a value.
  Weak<Text> message;
  std::string refusedText;
  std::string failedText;  // kept for screens that set it; a failed save says its reason
  // Where a failed save is said ("Could not save: <reason>. Nothing was changed."); `message`
  // when unset.
  Weak<Text> saveError;
  std::function<bool(double metric)> farOutside;
  Weak<KeepOrChange> ask;

  std::string intext;
  double conv = 0.0;
  static inline myPair& newpair = PendingMeasurement::newpair;

  enum class Outcome { Empty, Refused, Asking, Stored, Failed };
  // Reads the field's text and stores it. Empty text logs "Main Input Empty"; text that is
  // not a number, is 0 or less, NaN or beyond single precision (also once converted) is
  // refused: nothing is stored and `message` says so. A value far outside asks first.
  Outcome ListInput(InputField& input);
  // Stores a metric value as the sample at the child's age and as its current value, together.
  // False, with the reason shown, when the database refused (then nothing changed).
  bool Store(double metric);
  // Writes the typed value into the cached child row, closes the input and reloads the screen
  // (not while the parent is leaving it: the screen being left is not built again).
  void onEndEdit();

  // Leaving the screen ends an open edit as a focus loss does. True when the screen may go:
  // nothing open or typed, or the value stored; false when the value was refused, could not
  // be stored or is being asked about: the entry stays open with its message or question.
  bool EndForLeaving();

  // A typed text as a metric value: read leniently ("." or "," as the decimal mark, blanks
  // around it), converted from the display unit of `update`; nothing for text that is not a
  // number, for 0 and for values that are not finite in single precision.
  std::optional<double> Typed(std::string_view text) const;

 protected:
  void OnStart() override;

 private:
  // True while the edit ends because the parent leaves: through EndForLeaving, or by a press
  // on a back button (which takes the focus away before its click leaves).
  bool Leaving() const;

  bool leaving_ = false;
};
