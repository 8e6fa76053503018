// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cmath>
#include <limits>
#include <string_view>

// One measurement series as it is stored: its table and value column.
struct MeasureKind {
  const char* table;   // "Height" / "Weight"
  const char* column;  // "height" / "weight"; also the child row's current-value column

  static const MeasureKind kHeight;
  static const MeasureKind kWeight;
  // The kind of a column name ("height" / "weight"); nullptr for anything else.
  static const MeasureKind* ForColumn(std::string_view column);
};

inline constexpr MeasureKind MeasureKind::kHeight{"Height", "height"};
inline constexpr MeasureKind MeasureKind::kWeight{"Weight", "weight"};

inline const MeasureKind* MeasureKind::ForColumn(std::string_view column) {
  if (column == "height") return &kHeight;
  if (column == "weight") return &kWeight;
  return nullptr;
}

// Whether a height or weight can be stored at all: a finite number above 0 within single
// precision (the unit conversions and the chart work in float).
inline bool IsStorableMeasure(double value) {
  return std::isfinite(value) && value > 0.0 && value <= std::numeric_limits<float>::max();
}
