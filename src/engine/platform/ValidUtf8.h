// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

// Text from outside (typed, pasted, read from a file) made valid UTF-8: each byte sequence
// that is not a code point (a stray or cut-short byte, an overlong form, a UTF-16
// surrogate, beyond U+10FFFF) becomes U+FFFD, as JSON writers and SQLite readers expect.
namespace utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `i` and moves past it; kReplacement for each bad sequence.
char32_t Next(std::string_view text, size_t& i);
void Append(char32_t codePoint, std::string& out);
std::string Valid(std::string_view text);
// C0 and C1 control characters and DEL, which no field stores.
inline bool IsControl(char32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F); }

}  // namespace utf8
