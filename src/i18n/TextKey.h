// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

// The name of a text in the language tables. Only TextKeys makes them, so the code can ask
// only for keys on its one list, and the resource check holds that list against every
// shipped language.
class TextKey {
 public:
  constexpr std::string_view Name() const { return name_; }
  std::string String() const { return std::string(name_); }
  friend constexpr bool operator==(TextKey, TextKey) = default;

 private:
  friend struct TextKeys;
  constexpr explicit TextKey(std::string_view name) : name_(name) {}
  std::string_view name_;
};
