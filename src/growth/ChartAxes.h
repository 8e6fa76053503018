// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Numbers;

// One axis cut into `count` equal divisions of `step` units each.
struct AxisDivision {
  double step = 1;
  int count = 0;
  // The axis maximum: step x count (may be below the number the axis had to reach).
  float Maximum() const { return static_cast<float>(step * count); }
};

// At most this many divisions (and so grid lines and labels) on an axis, whatever the value.
constexpr int kMaxDivisions = 20;

// Chooses the divisions of an axis that must reach `num`: the step nearest to num / 5 from
// the table 1, 2, 3, 6, 10, 12, 15, 20, 25, 30, 50 (a tie keeps the smaller step; 1 for
// num / 5 of 0.5 or less, or not a finite number), and num / step rounded half to even.
// Where that gives more than kMaxDivisions, the step is the smallest 1, 2 or 5 x 10^k that
// gives at most kMaxDivisions.
void Div(float num, double& divLenght, int& divNum);
AxisDivision Div(float num);

// The age span in whole months of 30.5 days: age x 1.5 / 30.5 in single precision, rounded
// half to even (0 for a child of 10 days or less).
int AgeSpan(int ageDays);
// The value span in display units: current value x 1.5, times `toDisplay` (1 for metric,
// the cm->in or kg->lb factor otherwise), rounded to 2 decimals.
float ValueSpan(float currentValue, float toDisplay);
// The same from the stored text, read leniently; text that is not a number counts as 0.
float ValueSpan(std::string_view currentValue, const Numbers& numbers, float toDisplay);

// A grid line and its label: t is the line's place along the axis (0..1], label the
// number written there.
struct AxisTick {
  float t = 0.0f;
  double label = 0;
  // The label as a name part: whole digits ("120"), or the general form for huge steps.
  std::string Name() const;
};

// The two axes of a growth chart: age in months, value in display units. A span below 1
// or not finite (a newborn, a value of 0, one that is not a number or beyond the float
// range in display units) counts as 1, so each axis has at
// least one division and a maximum above 0. The chart draws one grid line and one label per
// tick (AgeTicks, ValueTicks) and keeps MaxAgeMonths and MaxValue as its axis maxima.
class ChartAxes {
 public:
  static constexpr float kDaysPerMonth = 30.5f;

  ChartAxes(int ageDays, float currentValue, float toDisplay);
  // The current value as stored text (read leniently, 0 when it is not a number).
  static ChartAxes FromText(int ageDays, std::string_view currentValue, const Numbers& numbers, float toDisplay);

  const AxisDivision& Age() const { return age_; }
  const AxisDivision& Value() const { return value_; }

  // The age axis maximum in whole months, and in days (months x 30.5).
  float MaxAgeMonths() const { return age_.Maximum(); }
  float MaxAgeDays() const { return age_.Maximum() * kDaysPerMonth; }
  // The value axis maximum in display units.
  float MaxValue() const { return value_.Maximum(); }

  // Normalized place of an age in days and of a value in display units.
  float X(float ageDays) const { return ageDays / MaxAgeDays(); }
  float Y(float displayValue) const { return displayValue / MaxValue(); }

  // Lines and labels at the ends of the divisions, i = 1..count (none at 0).
  std::vector<AxisTick> AgeTicks() const { return Ticks(age_); }
  std::vector<AxisTick> ValueTicks() const { return Ticks(value_); }
  static std::vector<AxisTick> Ticks(const AxisDivision& division);

 private:
  static AxisDivision AtLeastOne(float span);

  AxisDivision age_;
  AxisDivision value_;
};
