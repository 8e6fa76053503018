// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/widgets/DatePicker.h"

// The date picker's words in the app's language: the weekday names from the comma-separated
// list "pickerWeekdays" (Monday first), the buttons from
// "cancel" and "ok". Each word is a label of its own: a key the table lacks is logged like any
// missing key and leaves the picker's English words for it; so does a list short of names.
class PickerTexts {
 public:
  // The English words while no language service is registered.
  static DatePickerTexts Current();
  // Hands Current() to every date picker opened from now on.
  static void Apply();
};
