// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/LocalDateTime.h"

class LocaleDates;

// The one stored form of a date: "MM/dd/yyyy" with "/" whatever the locale's date separator
// (5 March 2024 is "03/05/2024"), read back as month, day, year.
namespace StoredDate {

std::string Format(int year, int month, int day);
inline std::string Format(const LocalDateTime& t) { return Format(t.year, t.month, t.day); }

// Reads month, day, year separated by "/" (also ".", "-" or a blank, with one- or two-digit
// month and day, so a date written with a locale's separator still reads); the date at
// 00:00, or nothing when the text is not a real date.
std::optional<LocalDateTime> Parse(std::string_view text);

// The stored form of any text Parse accepts; nothing when it is not a date.
std::optional<std::string> Normalize(std::string_view text);

// A stored date as a person reads it, in the locale's medium style; a text that is not a
// date is shown as it stands.
std::string Shown(std::string_view stored, const LocaleDates& dates);

}  // namespace StoredDate
