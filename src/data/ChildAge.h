// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/LocalDateTime.h"

// The age rule: the birth date ("birth_date", stored form) at 00:00 local time, to the
// clock's local date and time. Both are taken as wall-clock (civil) times, so a daylight
// saving night never makes an age a day short or long. Days are truncated toward zero
// (a birth date 45 days ahead gives -44 at noon); months are days / 30, likewise.
struct ChildAge {
  int days = 0;
  int months = 0;

  // Nothing when `birthDate` is empty or not a date.
  static std::optional<ChildAge> Of(std::string_view birthDate, const LocalDateTime& now);
  static ChildAge Between(const LocalDateTime& birth, const LocalDateTime& now);
};
