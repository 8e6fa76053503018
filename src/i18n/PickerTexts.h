#pragma once

#include "engine/widgets/DatePicker.h"

class LanguageManager;
class World;

// The words of the date picker in the loaded language: the month and weekday names (each a
// comma-separated list in one text) and its two buttons.
class PickerTexts {
 public:
  // Throws like LanguageManager::Get when a key is missing.
  static DatePickerTexts From(const LanguageManager& language);
  // Gives the picker the words of the registered language service; call it before opening
  // one. A table without them is logged and leaves the picker's words as they were.
  static void Apply(World& world);
};
