// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/LocaleDates.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "engine/platform/LocalDateTime.h"

// Formats civil dates through an ICU formatter that the constructor builds once, and takes the
// start of the week from the locale's calendar. FormatMedium() checks the date, turns it into
// milliseconds at midnight UTC and lets the formatter write it in that same zone, so the day
// cannot shift. Without a formatter the text is empty; without a calendar the week starts on
// Sunday.
struct LocaleDates::Formatter {
  std::unique_ptr<icu::DateFormat> format;
};

LocaleDates::LocaleDates(const std::string& locale) {
  std::string name = locale.empty() ? std::string("en_US") : locale;
  // Accepts "ro-RO" as well as "ro_RO".
  for (char& c : name)
    if (c == '-') c = '_';
  icu::Locale loc(name.c_str());
  if (loc.isBogus()) loc = icu::Locale("en_US");
  auto formatter = std::make_shared<Formatter>();
  formatter->format.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, loc));
  // Dates are civil days without a zone: format them at midnight UTC in UTC.
  if (formatter->format) formatter->format->setTimeZone(*icu::TimeZone::getGMT());
  formatter_ = std::move(formatter);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(loc, status));
  if (U_SUCCESS(status) && calendar) {
    const UCalendarDaysOfWeek first = calendar->getFirstDayOfWeek(status);
    // ICU counts from UCAL_SUNDAY = 1, so its Monday, 2, becomes 1 here.
    if (U_SUCCESS(status)) firstDay_ = static_cast<int>(first) - UCAL_SUNDAY;
  }
}

std::string LocaleDates::FormatMedium(int year, int month, int day) const {
  if (!LocalDateTime::IsValidDate(year, month, day) || !formatter_->format) return {};
  const double millis = static_cast<double>(LocalDateTime::DaysFromCivil(year, month, day)) * 86400000.0;
  icu::UnicodeString text;
  formatter_->format->format(millis, text);
  std::string out;
  text.toUTF8String(out);
  return out;
}
