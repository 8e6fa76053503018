// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/MeasureKind.h"

class SqliteManager;

// One stored measurement of a child: its row, the child's age in whole days when measured,
// and the value in centimetres or kilograms.
struct Measurement {
  int32_t id = 0;
  int age = 0;
  double value = 0.0;
};

// A child's measurements of one kind, as a list a parent can correct. A child has at most one
// row per age: storing at an age that already has a row replaces it. After every change the
// child's current value ("height" / "weight" of its "baby_data" row) is its newest
// measurement, or, when none is left, the value saved with its profile. Every change is one
// transaction: when a statement fails, the rows and the current value stay as they were and
// the error is passed on.
class MeasurementList {
 public:
  MeasurementList(SqliteManager& sql, int32_t child, const MeasureKind& kind);

  // Newest first (greatest age first; of two rows of one age, the later stored first).
  std::vector<Measurement> Newest() const;
  std::optional<Measurement> AtAge(int age) const;

  // Stores `value` at `age` (0 or more); true when it replaced the row of that age.
  bool Add(int age, double value);
  // Gives row `id` a new age and value; a different row already at that age is replaced by
  // it (true then). std::invalid_argument when the row is not one of this list.
  bool Edit(int32_t id, int age, double value);
  // Deletes row `id`. std::invalid_argument when the row is not one of this list.
  void Delete(int32_t id);

  // The current-value rule, by itself: the newest measurement, or the profile's value.
  void SyncCurrent();

 private:
  void RequireOwnRow(int32_t id) const;

  SqliteManager& sql_;
  int32_t child_;
  MeasureKind kind_;
};
