// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Node;

// Screens by name; a name matches without regard to letter case, so "BabyScreen" and
// "babyscreen" reach the same screen.
class ScreenRegistry {
 public:
  using Builder = std::function<void(Node& root)>;

  void Register(std::string_view name, Builder builder);
  const Builder* Find(std::string_view name) const;
  // Every registered name, in lower case.
  std::vector<std::string> Names() const;

 private:
  static std::string Key(std::string_view name);
  std::map<std::string, Builder> builders_;
};
