#pragma once

#include "engine/widgets/DatePicker.h"

// The date picker's words in the app's language: the month and weekday names from the
// comma-separated lists "pickerMonths" and "pickerWeekdays" (Monday first), the buttons from
// "cancel" and "ok". A missing key, or a list short of names, leaves the picker's English
// words in place.
class PickerTexts {
 public:
  static DatePickerTexts Current();
  // Hands Current() to every date picker opened from now on.
  static void Apply();
};
