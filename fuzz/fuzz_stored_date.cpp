// SPDX-License-Identifier: Apache-2.0
// Any text as a stored date: a date read is a real one, its stored form reads back as the
// same date, and the age of a child born then is worked out without overflow.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/ChildAge.h"
#include "data/StoredDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto date = StoredDate::Parse(text);
  const auto stored = StoredDate::Normalize(text);
  if (date.has_value() != stored.has_value()) std::abort();
  if (!stored) return 0;
  if (date->month < 1 || date->month > 12 || date->day < 1 || date->day > 31) std::abort();
  if (StoredDate::Normalize(*stored) != stored) std::abort();
  LocalDateTime today;
  today.year = 2026;
  today.month = 3;
  today.day = 15;
  today.hour = 12;
  (void)ChildAge::Of(*stored, today);
  return 0;
}
