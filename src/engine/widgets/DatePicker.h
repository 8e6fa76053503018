// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/widgets/PointerTarget.h"

class World;
class Text;
class Button;
class Image;

// The words a date picker shows; English unless the app sets others.
struct DatePickerTexts {
  std::array<std::string, 7> weekdays{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};  // from Monday
  std::string cancel = "Cancel";
  std::string confirm = "OK";
};

// A modal dialog with a month calendar over the whole canvas, its weeks starting on the
// locale's first day. Confirming closes it and calls back with the chosen date; cancelling
// (the button, Escape, a tap beside the card) closes it and changes nothing. Arrow keys
// move the day, Enter confirms.
class DatePicker : public Element, public PointerTarget {
 public:
  using Callback = std::function<void(int year, int month, int day)>;

  // Opens a picker showing that date (an invalid one falls back to a valid day of the month).
  static DatePicker& Open(World& world, int year, int month, int day, Callback onConfirm);
  // The open picker on top, if any.
  static DatePicker* Current(World& world);
  static void SetTexts(DatePickerTexts texts);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  // Moves the shown and chosen date; the day is kept within the month and the range.
  void SetDate(int year, int month, int day);
  // Only days from `first` to `last` (dates, the time ignored) can be chosen; the others are
  // shown faded and take no tap. The chosen date moves into the range.
  void SetRange(const LocalDateTime& first, const LocalDateTime& last);
  bool InRange(int year, int month, int day) const;
  void StepDays(int days);
  void StepMonth(int months);
  void StepYear(int years);
  void Confirm();
  void Cancel();
  // The header line: the chosen date in the locale's medium style, such as "Mar 15, 2026".
  std::string Title() const;
  // The weekday of the first column: 0 = Sunday .. 6 = Saturday.
  int FirstWeekday() const;

  bool OnKey(const InputEvent& event) override;

 private:
  void Build();
  void Refresh();
  void Close();
  // Empty cells before the 1st of the shown month.
  int LeadingCells() const;

  int64_t first_ = INT64_MIN;  // civil days
  int64_t last_ = INT64_MAX;
  int year_ = 2026;
  int month_ = 1;
  int day_ = 1;
  Callback onConfirm_;
  bool closed_ = false;
  Weak<Text> title_;
  std::array<Weak<Button>, 42> dayButtons_;
  std::array<Weak<Text>, 42> dayLabels_;
  std::array<Weak<Image>, 42> dayMarks_;
};
