// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>

// The tables the app reads that only the shipped database brings: a file without one of them
// is not a Pebblory database.
inline constexpr std::array<const char*, 5> kShippedTables = {"baby_data", "baby_milestones", "dev_milestones",
                                                              "dev_categories", "timeline"};
