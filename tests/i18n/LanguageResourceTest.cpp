// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "i18n/LanguageResource.h"

namespace {
using Table = std::map<std::string, std::string>;

// Returns the table for comparison and fails the test if a line was skipped, so each case that
// uses it must parse without a complaint.
Table Parsed(std::string_view content) {
  Table fields;
  EXPECT_TRUE(LanguageResource::Parse(content, fields).empty()) << content;
  return fields;
}
}  // namespace

// A line splits at its first "=", and spaces on either side are kept. "#" opens a comment only in
// the first column, and a line without "=" is passed over without being reported. A lone "\r" is
// part of the text, not a line end.
TEST(LanguageResource, ReadsKeysAndTextsLineByLine) {
  struct Case {
    const char* content;
    Table table;
  } cases[] = {
      {"a=b=c", {{"a", "b=c"}}},
      {" a = b", {{" a ", " b"}}},
      {"#a=b\n #a=b", {{" #a", "b"}}},
      {"no equals sign\n\n=empty key\nk=", {{"", "empty key"}, {"k", ""}}},
      {"two=first\\nsecond", {{"two", "first\nsecond"}}},
      {"a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"a=1\nb=2\n", {{"a", "1"}, {"b", "2"}}},
      {"a=1\rb=2", {{"a", "1\rb=2"}}},
      {"\xEF\xBB\xBF"
       "a=1",
       {{"a", "1"}}},
      {"ro=Înălțime și greutate", {{"ro", "Înălțime și greutate"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.content), c.table) << c.content;
}

// Line numbers start at 1 and count comment lines too. A comment must also be valid UTF-8, as the
// "#\xFF" case shows.
TEST(LanguageResource, SkipsARepeatedKeyOrABrokenLineAndReadsOn) {
  struct Case {
    const char* content;
    int line;
    Table kept;
  } cases[] = {
      {"a=1\nb=2\na=3\nc=4", 3, {{"a", "1"}, {"b", "2"}, {"c", "4"}}},
      {"a=1\r\n# note\r\nb=\xC3(\r\nc=4", 3, {{"a", "1"}, {"c", "4"}}},
      {"a=1\n#\xFF\nc=4", 2, {{"a", "1"}, {"c", "4"}}},
      {"a=\xE2\x82", 1, {}},      // cut short
      {"a=\xC0\xAF", 1, {}},      // overlong "/"
      {"a=\xED\xA0\x80", 1, {}},  // a surrogate
  };
  for (const auto& c : cases) {
    Table fields;
    const auto skipped = LanguageResource::Parse(c.content, fields);
    // An ASSERT, because the next check reads skipped[0].
    ASSERT_EQ(skipped.size(), 1u) << c.content;
    EXPECT_EQ(skipped[0].line, c.line) << c.content;
    EXPECT_EQ(fields, c.kept) << c.content;
  }
}
