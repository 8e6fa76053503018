// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/LocalDateTime.h"
#include "growth/GrowthStandard.h"

class DatabaseHandle;

// One measurement of a child, with where it lies against the WHO standard.
struct MeasurementRecord {
  int ageDays = 0;  // the age on the day it was measured
  // Percentile and z are those of the age the child is followed at (corrected for a child
  // born early, see CorrectedAge).
  GrowthMeasure kind = GrowthMeasure::Length;
  double value = 0.0;  // cm or kg
  std::optional<double> z;
  std::optional<double> percentile;
};

// One milestone of the catalogue, and when the child reached it (empty while not marked).
struct MilestoneRecord {
  int month = 0;  // the month group it belongs to
  std::string group;
  std::string text;
  std::string reached;  // "YYYY-MM-DD", or "" while not marked
};

// Everything stored about one child, read in one go for the report and the export.
struct ChildRecord {
  int id = 0;
  std::string name;
  std::string sex;  // the stored form: "M" or "F"
  std::optional<LocalDateTime> birth;
  int gestationWeeks = 40;                      // weeks of pregnancy at birth, 40 when none were recorded
  std::vector<MeasurementRecord> measurements;  // by age, heights before weights of one age
  std::vector<MilestoneRecord> milestones;      // the whole catalogue, by month group

  // The age in days on `day`; nothing without a birth date.
  std::optional<int> AgeOn(const LocalDateTime& day) const;
  // "YYYY-MM-DD" of the birth date plus `days`; "" without a birth date.
  std::string DateAfterBirth(int days) const;

  // Every child (or only `onlyChild`), in the order they were added. Milestone and month-group
  // texts are those of the catalogue's column for `languageTag` ("" or "_ro").
  static std::vector<ChildRecord> Load(DatabaseHandle& db, const GrowthStandard& who, const std::string& languageTag,
                                       std::optional<int> onlyChild = std::nullopt);
  // "YYYY-MM-DD".
  static std::string IsoDate(const LocalDateTime& date);
};
