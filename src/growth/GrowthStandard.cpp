// SPDX-License-Identifier: Apache-2.0
#include "growth/GrowthStandard.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"

namespace {

// Answers growth questions from two LMS tables, one row per sex and day of age. Loading turns text
// into tables through Parse, and only when both pass does the object count as loaded; otherwise
// the caller gets an object without data. Each query then goes through Find, which checks state
// and age once, and applies the LMS formula or its inverse. For weight beyond z 3 on either side,
// ValueAt and ZScore swap the formula for the same straight line, so they must change together.
constexpr const char* kLengthAsset = "who/lenanthro.txt";
constexpr const char* kWeightAsset = "who/weianthro.txt";

// Tabs stay, because they separate fields: trimming one off a line's start would shift each
// column. The carriage return goes so that CRLF files parse too.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Empty fields are kept, so a field's index is its column number. The views point into the
// caller's text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    out.push_back(Trim(line.substr(start, tab == std::string_view::npos ? tab : tab - start)));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return out;
}

// The number must fill the whole field: "12" passes, while "12x" and an empty field fail.
template <typename T>
bool ReadNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// The value at z by the plain LMS formula; nothing where the curve is not defined.
std::optional<double> LmsValue(const Lms& p, double z) {
  // The general formula divides by l, so near zero its limit, the exponential, is used.
  if (std::fabs(p.l) < 1e-12) return p.m * std::exp(p.s * z);
  const double base = 1.0 + p.l * p.s * z;
  // A base of zero or less has no usable power: l = -2, s = 0.2, z = 3 gives 1 - 1.2 = -0.2.
  if (base <= 0.0) return std::nullopt;
  return p.m * std::pow(base, 1.0 / p.l);
}

// Inverse of LmsValue. Needs x, m and s above zero: ZScore checks x, and Parse has checked m and
// s.
double LmsZ(const Lms& p, double x) {
  if (std::fabs(p.l) < 1e-12) return std::log(x / p.m) / p.s;
  return (std::pow(x / p.m, p.l) - 1.0) / (p.l * p.s);
}

}  // namespace

GrowthStandard GrowthStandard::FromAssets(const Files& files, Log& log) {
  const AssetRead length = files.ReadReference(kLengthAsset);
  const AssetRead weight = files.ReadReference(kWeightAsset);
  if (!length.ok || !weight.ok) {
    log.Write(std::string("WHO reference data is not installed (") + (length.ok ? weight.error : length.error) +
              "); growth charts show no percentiles");
    return {};
  }
  return FromTexts(length.bytes, weight.bytes, log);
}

GrowthStandard GrowthStandard::FromTexts(std::string_view lengthTable, std::string_view weightTable, Log& log) {
  GrowthStandard g;
  std::string error;
  if (!Parse(lengthTable, g.length_, error)) {
    log.Write("WHO reference data is damaged (" + std::string(kLengthAsset) + ": " + error + ")");
    // A fresh object, so that no partly filled table leaves with the damaged state.
    GrowthStandard damaged;
    damaged.damaged_ = kLengthAsset;
    return damaged;
  }
  if (!Parse(weightTable, g.weight_, error)) {
    log.Write("WHO reference data is damaged (" + std::string(kWeightAsset) + ": " + error + ")");
    GrowthStandard damaged;
    damaged.damaged_ = kWeightAsset;
    return damaged;
  }
  g.loaded_ = true;
  return g;
}

// Fills the table from rows in any order and succeeds only if both sexes have each day from 0 to
// kLastDay. On failure the table may be partly filled and error says why.
bool GrowthStandard::Parse(std::string_view text, Table& table, std::string& error) {
  for (auto& days : table) days.assign(kDays, Lms{0.0, 0.0, 0.0});
  std::array<std::vector<bool>, 2> seen{std::vector<bool>(kDays), std::vector<bool>(kDays)};

  size_t lineNo = 0;
  int sexCol = -1, ageCol = -1, lCol = -1, mCol = -1, sCol = -1;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNo;
    if (line.empty()) continue;
    const auto fields = Fields(line);
    // A negative sexCol also means that no header has been read yet; the first line that isn't
    // blank is taken as the header.
    if (sexCol < 0) {  // the header names the columns
      for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const auto f = fields[static_cast<size_t>(i)];
        if (f == "sex")
          sexCol = i;
        else if (f == "age")
          ageCol = i;
        else if (f == "l")
          lCol = i;
        else if (f == "m")
          mCol = i;
        else if (f == "s")
          sCol = i;
      }
      if (sexCol < 0 || ageCol < 0 || lCol < 0 || mCol < 0 || sCol < 0) {
        error = "the header lacks one of sex, age, l, m, s";
        return false;
      }
      continue;
    }
    const int needed = std::max({sexCol, ageCol, lCol, mCol, sCol});
    int sex = 0, age = 0;
    Lms p;
    // The field count comes first, since it guards the indexing after it. from_chars accepts "nan"
    // and "inf", hence the finite checks; !(m > 0) turns down NaN as well.
    if (static_cast<int>(fields.size()) <= needed || !ReadNumber(fields[static_cast<size_t>(sexCol)], sex) ||
        !ReadNumber(fields[static_cast<size_t>(ageCol)], age) || !ReadNumber(fields[static_cast<size_t>(lCol)], p.l) ||
        !ReadNumber(fields[static_cast<size_t>(mCol)], p.m) || !ReadNumber(fields[static_cast<size_t>(sCol)], p.s) ||
        (sex != 1 && sex != 2) || age < 0 || !std::isfinite(p.l) || !(p.m > 0.0) || !std::isfinite(p.m) ||
        !(p.s > 0.0) || !std::isfinite(p.s)) {
      error = "line " + std::to_string(lineNo) + " is not a row of sex, age, l, m, s";
      return false;
    }
    // Skipped only after validation, so a malformed row fails the table even at an unused age.
    if (age > kLastDay) continue;  // beyond the ages the charts use
    const auto i = static_cast<size_t>(sex - 1);
    if (seen[i][static_cast<size_t>(age)]) {
      error = "line " + std::to_string(lineNo) + " repeats a day";
      return false;
    }
    seen[i][static_cast<size_t>(age)] = true;
    table[i][static_cast<size_t>(age)] = p;
  }
  if (sexCol < 0) {
    error = "it is empty";
    return false;
  }
  // Find indexes by day without looking for gaps, so a single missing day fails the table.
  for (size_t i = 0; i < 2; ++i)
    for (size_t d = 0; d < static_cast<size_t>(kDays); ++d)
      if (!seen[i][d]) {
        error = std::string(i == 0 ? "boys'" : "girls'") + " day " + std::to_string(d) + " is missing";
        return false;
      }
  return true;
}

const Lms* GrowthStandard::Find(std::string_view sex, GrowthMeasure measure, int ageDays) const {
  if (!loaded_ || ageDays < 0 || ageDays > kLastDay) return nullptr;
  const Table& t = measure == GrowthMeasure::Length ? length_ : weight_;
  // Points into this object's own table, so it is valid only while the object lives unchanged.
  return &t[sex == "M" ? 0 : 1][static_cast<size_t>(ageDays)];
}

std::optional<Lms> GrowthStandard::Parameters(std::string_view sex, GrowthMeasure measure, int ageDays) const {
  const Lms* p = Find(sex, measure, ageDays);
  if (!p) return std::nullopt;
  return *p;
}

std::optional<double> GrowthStandard::ValueAt(std::string_view sex, GrowthMeasure measure, int ageDays,
                                              double z) const {
  const Lms* p = Find(sex, measure, ageDays);
  if (!p || !std::isfinite(z)) return std::nullopt;
  // With SD2 at 14 and SD3 at 16, z = 4 gives 16 + 1 * 2 = 18, and ZScore turns 18 back into 3 + 2
  // / 2 = 4.
  if (measure == GrowthMeasure::Weight && std::fabs(z) > 3.0) {
    const double side = z > 0 ? 1.0 : -1.0;
    const auto sd3 = LmsValue(*p, 3.0 * side);
    const auto sd2 = LmsValue(*p, 2.0 * side);
    if (!sd3 || !sd2) return std::nullopt;
    const double value = *sd3 + (z - 3.0 * side) * std::fabs(*sd3 - *sd2);
    // Far below -3 the straight line can reach zero or less, which is no weight.
    if (!(value > 0.0)) return std::nullopt;
    return value;
  }
  return LmsValue(*p, z);
}

std::vector<double> GrowthStandard::Curve(std::string_view sex, GrowthMeasure measure, double z, int first,
                                          int last) const {
  std::vector<double> out;
  if (!loaded_) return out;
  first = std::max(first, 0);
  last = std::min(last, kLastDay);
  if (first > last) return out;
  out.reserve(static_cast<size_t>(last - first + 1));
  for (int day = first; day <= last; ++day) {
    const auto v = ValueAt(sex, measure, day, z);
    // NaN holds the place of a day without a value, so entry i stays day first + i, with first as
    // clamped.
    out.push_back(v ? *v : std::nan(""));
  }
  return out;
}

std::optional<double> GrowthStandard::ZScore(std::string_view sex, GrowthMeasure measure, int ageDays,
                                             double value) const {
  const Lms* p = Find(sex, measure, ageDays);
  if (!p || !(value > 0.0) || !std::isfinite(value)) return std::nullopt;
  const double z = LmsZ(*p, value);
  if (measure == GrowthMeasure::Weight && std::fabs(z) > 3.0) {
    const double side = z > 0 ? 1.0 : -1.0;
    const auto sd3 = LmsValue(*p, 3.0 * side);
    const auto sd2 = LmsValue(*p, 2.0 * side);
    // Without both SD values there is no gap to measure by, so the plain LMS z stands.
    if (!sd3 || !sd2) return z;
    // Beyond +-3 the distance is counted in units of the SD2-SD3 gap on that side.
    return 3.0 * side + (value - *sd3) / std::fabs(*sd3 - *sd2);
  }
  return z;
}

// The normal distribution function written with erfc, which keeps precision in the low tail; z = 0
// gives 50 * 1 = 50.
double GrowthStandard::Percentile(double z) { return 50.0 * std::erfc(-z / std::sqrt(2.0)); }

std::string GrowthStandard::Label(double z, const Numbers& numbers) {
  if (!std::isfinite(z)) return "";
  // The rounded percentile picks the form: z = 3 is about 99.87, rounds to 100 and shows as
  // ">P99".
  const int p = Numbers::RoundToInt(Percentile(z));
  std::string out = p < 1 ? "<P1" : p > 99 ? ">P99" : "P" + std::to_string(p);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, z, std::chars_format::fixed, 2);
  std::string zText = ec == std::errc() ? std::string(buf, end) : std::string("0.00");
  // A tiny negative z such as -0.004 prints as "-0.00"; the sign is dropped.
  if (zText == "-0.00") zText = "0.00";
  const size_t dot = zText.find('.');
  // to_chars writes a point whatever the locale, so the separator is swapped in afterwards.
  if (dot != std::string::npos) zText.replace(dot, 1, numbers.DecimalSeparator());
  return out + " \xC2\xB7 z " + zText;
}
