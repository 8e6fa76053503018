// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/LocalDateTime.h"

// When a measurement was taken: the child's stored birth date ("MM/dd/yyyy") plus the
// measurement's age in days. Nothing when the birth date does not read as a date.
std::optional<LocalDateTime> MeasuredOn(std::string_view birthDate, int ageDays);
