// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class InputField;
class Text;
class Graphic;
class CheckText;
class DestroyObject;
class KeepOrChange;

// The add-child form. Its save button calls Add: every empty field flashes at once; when all
// are filled the measurements are converted to metric, the child and its first height and
// weight are stored in one transaction, and the form closes itself. A save that fails keeps
// the form and its values and says why on `saveError`.
//
// Nothing absurd is stored: a name of blanks counts as empty, a birth date after today and a
// height or weight of 0 or less (or not a number) are refused with a message beside the
// field, weeks of pregnancy outside 22..42 likewise; a height or weight far outside what
// children of that age measure asks first (`farOutside`, `ask`). With `editId` set the form
// changes that child's name, birth date, sex and weeks instead (the measurement fields are
// not used), keeping the calendar date of every measurement.
class AddBaby : public Element {
 public:
  Weak<InputField> childName;
  // The birth date as OpenCalendar writes it; empty until a date is picked.
  Weak<Text> dateOfBirth;
  Weak<InputField> height;
  Weak<InputField> weight;
  Weak<CheckText> sex;
  // Removes the whole form after a successful save.
  Weak<DestroyObject> destroyScript;
  std::string photo_path;
  Weak<Graphic> childImage;
  Weak<Graphic> birthImage;
  Weak<Graphic> heightImage;
  Weak<Graphic> weightImage;
  Color emptyColor = Color::Hex(0xF8C8C4);
  // Shown when the save fails (the form stays open with what was typed).
  Weak<Text> saveError;

  // Weeks of pregnancy at birth, 22..42; empty means 40 (on time).
  Weak<InputField> gestation;
  Weak<Graphic> gestationImage;
  // Where refusals are said, and their texts.
  Weak<Text> birthMessage, heightMessage, weightMessage, gestationMessage;
  std::string refusedText, futureBirthText, birthAfterMeasurementText, gestationText, failedText;
  // Whether a metric value is far outside for a child of that sex and age in days
  // ("height" / "weight"); none: every storable value is kept.
  std::function<bool(const std::string& sex, const std::string& column, int ageDays, double metric)> farOutside;
  Weak<KeepOrChange> ask;
  // The child being edited; -1 adds a new one.
  int editId = -1;
  // Loaded after an edit was stored ("" loads nothing).
  std::string reloadScreen;

  // The save button.
  void Add();
  // Flashes one graphic in `emptyColor` for half a second; a flash already showing on it
  // is left to run.
  Routine Red(Weak<Graphic> graphic);

  // A measurement as typed: "." or "," as the decimal mark in every locale, surrounding
  // blanks allowed; nothing for a text with more than one mark or that is not a finite number.
  static std::optional<float> ParseMeasurement(const class Numbers& numbers, const std::string& text);
  // The text without blanks at either end.
  static std::string Trimmed(const std::string& text);
  // Weeks of pregnancy as typed: empty is 40; nothing outside 22..42 or for other text.
  static std::optional<int> ParseWeeks(const std::string& text);

 private:
  void Flash(const Weak<Graphic>& graphic);
  void Say(const Weak<Text>& where, const std::string& text);
  void SaveEdit(const std::string& name, const std::string& birth, const std::string& sex, int weeks);
  bool kept_ = false;  // the parent chose to keep a value far outside
};
