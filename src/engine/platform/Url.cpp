// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/Url.h"

namespace Url {
namespace {
// ASCII only, whatever the process locale is.
bool IsAlpha(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAlnum(unsigned char c) { return IsAlpha(c) || (c >= '0' && c <= '9'); }
char Lower(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }
}  // namespace

bool IsAbsolute(std::string_view address) {
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  if (!IsAlpha(static_cast<unsigned char>(address[0]))) return false;
  // A slash before the colon fails here, so a relative path such as "a/b:c" is not taken for a
  // scheme.
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(address[i]);
    if (!IsAlnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  for (char c : address)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) scheme += Lower(static_cast<unsigned char>(address[i]));
  const std::string_view rest = address.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (rest.substr(0, 2) != "//") return false;
    // The position counts from the start of rest, hence the minus 2. In "//a.b/c" the slash is at
    // 5, which gives length 3 and "a.b". Without an end mark the length is huge and substr clips
    // it.
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    const size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
  }
  return !rest.empty();
}

std::string Encode(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // In the worst case each byte becomes three characters.
  out.reserve(text.size() * 3);
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += ch;
    } else {
      out += '%';
      // High half first. Text is encoded byte by byte, so a two-byte character such as C3 A9
      // becomes "%C3%A9".
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  return out;
}

}  // namespace Url
