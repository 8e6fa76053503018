// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/MeasureKind.h"

class SqliteManager;

// What is kept of a child beside its "baby_data" row, in tables of their own (created at
// start-up when missing, so an older file opens unchanged): the weeks of pregnancy at birth,
// and the height and weight saved with the profile. Also the profile edit, which keeps the
// calendar date of every stored measurement.
class ChildProfile {
 public:
  static constexpr const char* kGestationTable = "baby_gestation";
  static constexpr const char* kSavedValuesTable = "baby_profile_values";
  static constexpr const char* kCreateGestation =
      "CREATE TABLE `baby_gestation` (`baby_id` INTEGER PRIMARY KEY, `weeks` INTEGER NOT NULL)";
  static constexpr const char* kCreateSavedValues =
      "CREATE TABLE `baby_profile_values` (`baby_id` INTEGER PRIMARY KEY, `height` REAL, `weight` REAL)";

  static constexpr int kTermWeeks = 40;
  static constexpr int kFewestWeeks = 22;
  static constexpr int kMostWeeks = 42;

  // Creates the tables above when missing.
  static void CreateTables(SqliteManager& sql);

  ChildProfile(SqliteManager& sql, int32_t child);

  // The weeks of pregnancy at birth; 40 (on time) when none were recorded.
  int GestationWeeks() const;
  // std::invalid_argument outside 22..42.
  void SetGestationWeeks(int weeks);

  void SaveValues(double height, double weight);
  // The value saved with the profile; nothing for a child added before it was kept.
  std::optional<double> SavedValue(const MeasureKind& kind) const;

  enum class EditResult { Saved, MeasurementBeforeBirth, NoSuchChild };
  // Sets the name, birth date (any form StoredDate reads) and sex in one transaction. A new
  // birth date moves every measurement's age by the difference so that its calendar date
  // stays; when a measurement would then fall before the birth date nothing changes.
  EditResult Edit(const std::string& name, const std::string& birthDate, const std::string& sex);

  // Deletes the child's rows of the tables above (part of removing the child).
  void RemoveRows();

 private:
  SqliteManager& sql_;
  int32_t child_;
};
