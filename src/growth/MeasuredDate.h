#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/LocalDateTime.h"

// When a measurement was taken: the child's stored birth date ("MM/dd/yyyy") plus the
// measurement's age in days. Nothing when the birth date does not read as a date.
std::optional<LocalDateTime> MeasuredOn(std::string_view birthDate, int ageDays);

// A calendar date as a person of `locale` reads it, ICU's medium style: "Aug 3, 2026" in
// en_US, "3 aug. 2026" in ro_RO. The empty text for a date that is not real.
std::string MediumDate(const LocalDateTime& date, const std::string& locale);
