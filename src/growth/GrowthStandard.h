// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Files;
class Log;
class Numbers;

// What a growth chart measures.
enum class GrowthMeasure { Length, Weight };

// The LMS parameters of one sex, measure and day of age.
struct Lms {
  double l = 1.0;
  double m = 1.0;
  double s = 0.0;
};

// A named percentile curve and its z-score.
struct PercentileCurve {
  const char* name;
  double z;
};

// The WHO Child Growth Standards (2006): length/height-for-age and weight-for-age from
// birth to 1826 days, one LMS triple per sex and day, with the LMS formulas. Sexes are the
// stored forms: "M" for boys, anything else for girls. Every query answers nothing when the
// tables are not loaded or the age lies outside 0..1826 days.
class GrowthStandard {
 public:
  static constexpr int kLastDay = 1826;
  static constexpr std::array<PercentileCurve, 5> kPercentiles = {
      {{"P3", -1.881}, {"P15", -1.036}, {"P50", 0.0}, {"P85", 1.036}, {"P97", 1.881}}};

  // Not loaded.
  GrowthStandard() = default;
  // Reads who/lenanthro.txt and who/weianthro.txt from the asset folder or, as they are not
  // shipped, from the first reference folder holding them (Files::ReadReference). Absent files are
  // a normal state: one log line, and Loaded() is false.
  static GrowthStandard FromAssets(const Files& files, Log& log);
  // Parses the two tables' texts (tab-separated, a header line, then sex, age, l, m, s).
  // A table that is incomplete or damaged leaves the standard not loaded, with a log line.
  static GrowthStandard FromTexts(std::string_view lengthTable, std::string_view weightTable, Log& log);

  bool Loaded() const { return loaded_; }
  // The table found damaged ("who/lenanthro.txt"); "" when the tables loaded or are absent.
  const std::string& DamagedFile() const { return damaged_; }

  std::optional<Lms> Parameters(std::string_view sex, GrowthMeasure measure, int ageDays) const;
  // The measurement (cm or kg) at z-score `z`. For weight beyond |z| = 3 the curves go on
  // in steps of the SD2-SD3 distance, the inverse of ZScore's restricted rule.
  std::optional<double> ValueAt(std::string_view sex, GrowthMeasure measure, int ageDays, double z) const;
  // The values of one z-score for the days first..last (clamped to 0..1826), one per day.
  std::vector<double> Curve(std::string_view sex, GrowthMeasure measure, double z, int first, int last) const;
  // The z-score of a measurement: the LMS z; for weight beyond +-3, 3 + (X - SD3) / (SD3 - SD2)
  // and likewise below -3 (WHO's restricted rule). Nothing for a value of 0 or less.
  std::optional<double> ZScore(std::string_view sex, GrowthMeasure measure, int ageDays, double value) const;

  // The percentile of a z-score, 0..100 (the standard normal distribution).
  static double Percentile(double z);
  // A short label such as "P62 · z 0.31" ("<P1" and ">P99" at the far ends), in the locale
  // of `numbers`.
  static std::string Label(double z, const Numbers& numbers);

 private:
  static constexpr int kDays = kLastDay + 1;
  // [sex][day], sex 0 boys, 1 girls.
  using Table = std::array<std::vector<Lms>, 2>;

  static bool Parse(std::string_view text, Table& table, std::string& error);
  const Lms* Find(std::string_view sex, GrowthMeasure measure, int ageDays) const;

  Table length_;
  Table weight_;
  bool loaded_ = false;
  std::string damaged_;
};
