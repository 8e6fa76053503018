// SPDX-License-Identifier: Apache-2.0
#include "i18n/FillIn.h"

std::string FillIn(std::string_view text, std::string_view value) {
  std::string out(text);
  // Only the first "{0}" is replaced, and 3 is its length; a second one would stay in the text.
  if (const size_t at = out.find("{0}"); at != std::string::npos) return out.replace(at, 3, value);
  if (!out.empty()) out += ' ';
  return out + std::string(value);
}
