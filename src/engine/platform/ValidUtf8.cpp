// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/ValidUtf8.h"

namespace utf8 {

char32_t Next(std::string_view s, size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // C0 and C1 could only start overlong forms and F5 upwards would pass U+10FFFF, so they get 0,
  // as do stray continuation bytes.
  const int length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (length == 0 || i + length > s.size()) {
    ++i;
    return kReplacement;
  }
  // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, and cp grows from 0x2
  // to 0x82 to 0x20AC.
  char32_t cp = c & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Moves past the lead byte only, so the byte that broke the sequence is decoded afresh: E2
      // 41 42 gives U+FFFD, then "A" and "B".
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // A complete sequence with a forbidden value is skipped whole, so ED A0 80 gives one U+FFFD.
  i += length;
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return kReplacement;
  return cp;
}

// The caller must pass a real code point; surrogates and values past U+10FFFF are not checked for.
void Append(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Valid(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t from = i;
    const char32_t cp = Next(text, i);
    // Next() also returns kReplacement for a U+FFFD that really stands in the text; that one is
    // copied like other good sequences.
    if (cp == kReplacement && !(i - from == 3 && text.substr(from, 3) == "\xEF\xBF\xBD"))
      Append(kReplacement, out);
    else
      out.append(text.substr(from, i - from));
  }
  return out;
}

}  // namespace utf8
