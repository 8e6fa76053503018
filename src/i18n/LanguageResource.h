#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The line format of a language resource. Lines end with CR LF or LF (a lone CR stays in
// the line). A line without "=" or starting with "#" is skipped. Otherwise the key is
// everything before the first "=" (blanks included) and the text everything after it, with
// each backslash-n turned into a line feed. A key may occur only once.
class LanguageResource {
 public:
  // Why parsing stopped, and at which line (1-based).
  struct Problem {
    int line = 0;
    std::string message;
  };

  // Adds the entries of `content` to `fields`, in order. On a line that is not valid UTF-8,
  // or that repeats a key, parsing stops there: the entries before it stay.
  static std::optional<Problem> Parse(std::string_view content, std::map<std::string, std::string>& fields);
};
