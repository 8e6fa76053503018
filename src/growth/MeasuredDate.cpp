#include "growth/MeasuredDate.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

#include "data/StoredDate.h"

std::optional<LocalDateTime> MeasuredOn(std::string_view birthDate, int ageDays) {
  const std::optional<LocalDateTime> birth = StoredDate::Parse(birthDate);
  if (!birth) return std::nullopt;
  return LocalDateTime::FromCivilDays(LocalDateTime::DaysFromCivil(birth->year, birth->month, birth->day) + ageDays);
}

std::string MediumDate(const LocalDateTime& date, const std::string& locale) {
  if (!LocalDateTime::IsValidDate(date.year, date.month, date.day)) return "";
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale(locale.c_str())));
  if (!format) return "";
  // The civil date at noon in UTC, formatted in UTC: no zone can move it to another day.
  format->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
  const double days = static_cast<double>(LocalDateTime::DaysFromCivil(date.year, date.month, date.day));
  icu::UnicodeString text;
  format->format((days * 86400.0 + 43200.0) * 1000.0, text);
  std::string out;
  text.toUTF8String(out);
  return out;
}
