#pragma once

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

// The add-child form. Its save button calls Add: every empty field flashes at once; when all
// are filled the measurements are converted to metric, the child and its first height and
// weight are stored in one transaction, and the form closes itself. A save that fails keeps
// the form and its values and says why on `saveError`.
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

  // The save button.
  void Add();
  // Flashes one graphic in `emptyColor` for half a second; a flash already showing on it
  // is left to run.
  Routine Red(Weak<Graphic> graphic);

  // A measurement as typed: "." or "," as the decimal mark in every locale, surrounding
  // blanks allowed; nothing for a text with more than one mark or that is not a finite number.
  static std::optional<float> ParseMeasurement(const class Numbers& numbers, const std::string& text);

 private:
  void Flash(const Weak<Graphic>& graphic);
};
