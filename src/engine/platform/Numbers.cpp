// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/Numbers.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
// Writes and parses numbers with the decimal mark of one locale, which the constructor takes from
// ICU. FormatGeneral() lays out digits that printf has already rounded; ParseDouble() goes the
// other way, rewriting the text in the C form for from_chars. ParseFloat() builds on
// ParseDouble(), while ParseInt() needs no mark and reads the text directly. The rounding helpers
// are static and use no locale.
std::string Utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

Numbers::Numbers(const std::string& locale) : dates_(locale) {
  std::string name = locale.empty() ? std::string("en_US") : locale;
  for (char& c : name)
    if (c == '-') c = '_';
  icu::Locale loc(name.c_str());
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(loc, status);
  if (loc.isBogus() || U_FAILURE(status)) {
    name = "en_US";
    // ICU calls do nothing when handed a failed status, so it is cleared before the second try.
    status = U_ZERO_ERROR;
    symbols = icu::DecimalFormatSymbols(icu::Locale("en_US"), status);
  }
  locale_ = name;
  if (U_SUCCESS(status)) {
    std::string mark = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    // An empty symbol leaves the default "." in place.
    if (!mark.empty()) decimal_.swap(mark);
  }
}

std::string Numbers::FormatInt(int64_t value) const { return std::to_string(value); }

std::string Numbers::FormatGeneral(double value, int digits) const {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Also catches negative zero, which would otherwise keep its sign.
  if (value == 0.0) return "0";
  // Round to the significant digits first; the exponent is that of the rounded value.
  char buf[64];
  // One digit stands before the mark, hence digits - 1 after it. With 7 digits, 9999999.6 prints
  // as 1.000000e+07; the exponent is now 7, no longer below `digits`, so the result is "1E+07".
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
  std::string s(buf);
  const size_t ePos = s.find('e');
  const int exponent = std::atoi(s.c_str() + ePos + 1);
  const bool negative = s[0] == '-';
  std::string mantissa;
  // Collects digits only, so the mark printf wrote does not matter. The zeros at the end are then
  // dropped.
  for (size_t i = negative ? 1 : 0; i < ePos; ++i)
    if (IsDigit(s[i])) mantissa += s[i];
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string out = negative ? minus_ : "";
  if (exponent > -5 && exponent < digits) {
    if (exponent < 0) {
      out += '0';
      out += decimal_;
      // 0.00012 has exponent -4 and mantissa "12": three zeros follow the mark.
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += mantissa;
    } else {
      const size_t intDigits = static_cast<size_t>(exponent) + 1;
      // 1500 has mantissa "15" and four integer digits, so the two dropped zeros are put back.
      if (mantissa.size() <= intDigits) {
        out += mantissa;
        out.append(intDigits - mantissa.size(), '0');
      } else {
        // 12.5 has mantissa "125" and exponent 1, so the mark goes after two digits.
        out.append(mantissa, 0, intDigits);
        out += decimal_;
        out.append(mantissa, intDigits);
      }
    }
  } else {
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) {
      out += decimal_;
      out.append(mantissa, 1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += e;
  }
  return out;
}

// Checks the form by hand and copies it into `plain`, because from_chars knows only "." and would
// also take words such as "inf". The "NaN" and "Infinity" that FormatGeneral() writes are
// therefore not read back.
std::optional<double> Numbers::ParseDouble(std::string_view text, bool lenient) const {
  std::string_view s = lenient ? Trim(text) : text;
  std::string plain;  // rewritten in the C form for from_chars
  size_t i = 0;
  // The plus is skipped, not copied: from_chars refuses one in front.
  if (lenient && !s.empty() && s[0] == '+')
    i = 1;
  else if (s.substr(0, minus_.size()) == minus_ && !minus_.empty()) {
    plain += '-';
    i = minus_.size();
  }
  size_t intDigits = 0, fracDigits = 0;
  while (i < s.size() && IsDigit(s[i])) plain += s[i++], ++intDigits;
  bool haveMark = false;
  if (i < s.size()) {
    // The locale's mark is compared as a string because it can take several bytes in UTF-8.
    if (s.substr(i, decimal_.size()) == decimal_) {
      i += decimal_.size();
      haveMark = true;
    } else if (lenient && (s[i] == '.' || s[i] == ',')) {
      // A lenient "1,234" therefore reads as 1.234, not as a thousand.
      ++i;
      haveMark = true;
    }
  }
  if (haveMark) {
    plain += '.';
    while (i < s.size() && IsDigit(s[i])) plain += s[i++], ++fracDigits;
  }
  // "5." and ".5" pass, a lone mark does not.
  if (intDigits + fracDigits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    plain += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) plain += s[i++], ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  // Anything left over refuses the whole text, such as the ".5" of a lenient "1,234.5".
  if (i != s.size()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // A value too large for a double, such as 1e999, also ends here.
  if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

std::optional<float> Numbers::ParseFloat(std::string_view text, bool lenient) const {
  auto d = ParseDouble(text, lenient);
  if (!d) return std::nullopt;
  // Checked before the cast, which is undefined for a value outside the float range.
  if (std::abs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*d);
}

std::optional<int32_t> Numbers::ParseInt(std::string_view text, bool lenient) const {
  std::string_view s = lenient ? Trim(text) : text;
  if (lenient && !s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  int32_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Refuses "12.0" for its unread rest and 2147483648 for its size.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

double Numbers::Round2(double value) {
  if (!std::isfinite(value)) return value;
  // printf rounds the exact binary value in the current (to-nearest-even) mode.
  char buf[400];
  // The largest double has 309 digits before the mark, so 400 characters hold any finite value.
  std::snprintf(buf, sizeof buf, "%.2f", value);
  double out = 0;
  std::from_chars(buf, buf + std::char_traits<char>::length(buf), out);
  return out;
}

int32_t Numbers::RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);
  // The limits are tested before the cast, which is undefined outside the int range: 3e9 gives
  // 2147483647.
  if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}
