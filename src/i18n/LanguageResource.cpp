// SPDX-License-Identifier: Apache-2.0
#include "i18n/LanguageResource.h"

#include "i18n/Utf8.h"

namespace {

std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a backslash followed by "n" is special. Two backslashes and an "n" give one backslash
    // and a line feed, since the first backslash is copied as it stands.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::vector<LanguageResource::Problem> LanguageResource::Parse(std::string_view content,
                                                               std::map<std::string, std::string>& fields) {
  std::vector<Problem> skipped;
  // A byte-order mark belongs to the encoding, not to the first key.
  if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
  int lineNumber = 0;
  size_t start = 0;
  // With "<=" the piece after the last line feed is read too, even when empty. The last pass sets
  // start to size + 1, which ends the loop.
  while (start <= content.size()) {
    ++lineNumber;
    size_t end = content.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = content.size();
    std::string_view line = content.substr(start, end - start);
    if (!last && line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;

    // Checked before comments are skipped, so a comment line with broken bytes is reported as
    // well.
    if (!IsValidUtf8(line)) {
      skipped.push_back({lineNumber, "the line is not valid UTF-8"});
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with('#')) continue;
    std::string key(line.substr(0, equals));
    // Entries already in `fields` on entry count as seen, so a caller who wants a fresh table
    // clears it first.
    if (fields.contains(key)) {
      skipped.push_back({lineNumber, "the key \"" + key + "\" occurs a second time"});
      continue;
    }
    fields.emplace(std::move(key), Unescape(line.substr(equals + 1)));
  }
  return skipped;
}
