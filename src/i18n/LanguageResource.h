// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The line format of a language resource. Lines end with CR LF or LF (a lone CR stays in
// the line). A line without "=" or starting with "#" is skipped. Otherwise the key is
// everything before the first "=" (blanks included) and the text everything after it, with
// each backslash-n turned into a line feed. A key may occur only once. A line that is not
// valid UTF-8 or repeats a key is skipped; the lines after it are read as usual.
class LanguageResource {
 public:
  // A line that was skipped, and why (1-based).
  struct Problem {
    int line = 0;
    std::string message;
  };

  // Adds the entries of `content` to `fields`, in order, and returns the lines it skipped
  // (not valid UTF-8, or a key seen before: the first text stays).
  static std::vector<Problem> Parse(std::string_view content, std::map<std::string, std::string>& fields);
};
