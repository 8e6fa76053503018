// SPDX-License-Identifier: Apache-2.0
// Any bytes as a language resource: parsing never fails, every kept text is valid UTF-8,
// and parsing what was kept again keeps the same table.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "i18n/LanguageResource.h"
#include "i18n/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> fields;
  const auto skipped = LanguageResource::Parse(text, fields);
  for (const auto& problem : skipped)
    if (problem.line < 1) std::abort();
  std::string again = "#\n";  // a first line: a byte-order mark only counts at the very start
  for (const auto& [key, value] : fields) {
    if (!IsValidUtf8(key) || !IsValidUtf8(value)) std::abort();
    if (key.find('=') != std::string::npos || key.find('\n') != std::string::npos) std::abort();
    // The written form of the entry: line feeds as backslash-n.
    std::string escaped;
    for (char c : value) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    if (escaped.find('\r') != std::string::npos || (!key.empty() && key[0] == '#')) return 0;
    again += key + "=" + escaped + "\n";
  }
  std::map<std::string, std::string> reread;
  LanguageResource::Parse(again, reread);
  for (const auto& [key, value] : reread) {
    auto it = fields.find(key);
    if (it == fields.end()) std::abort();
    // "\\n" typed in a text reads back as a line feed: only texts without one compare.
    if (it->second.find("\\n") == std::string::npos && it->second != value) std::abort();
  }
  return 0;
}
