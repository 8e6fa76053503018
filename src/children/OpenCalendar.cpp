// SPDX-License-Identifier: Apache-2.0
#include "children/OpenCalendar.h"

#include "data/StoredDate.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/DatePicker.h"
#include "engine/widgets/Text.h"

// Lets the user pick a birth date from 1900 up to today and passes it to Write. Write sets the
// stored and the displayed form together, skipping widgets that are absent.
void OpenCalendar::OnClick() {
  World& world = GetWorld();
  const LocalDateTime today = world.Clock().Now();
  // A weak reference, so a date confirmed after this button is gone is ignored.
  Weak<OpenCalendar> self(this);
  DatePicker& picker = DatePicker::Open(world, today.year, today.month, today.day, [self](int y, int m, int d) {
    if (self) self->Write(y, m, d);
  });
  // A birth date is never after today.
  picker.SetRange(LocalDateTime{1900, 1, 1}, today);
}

void OpenCalendar::Write(int year, int month, int day) {
  if (dateText) dateText->SetText(StoredDate::Format(year, month, day));
  if (shownText) shownText->SetText(GetWorld().Numbers().Dates().FormatMedium(year, month, day));
  if (placeHolder) placeHolder->SetActive(false);
}
