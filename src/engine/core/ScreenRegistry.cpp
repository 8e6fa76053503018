// SPDX-License-Identifier: Apache-2.0
#include "engine/core/ScreenRegistry.h"

#include <cctype>

// Keeps screen builders in a map whose keys pass through Key on both registration and lookup, so
// the two must go on sharing it. Registering a name again replaces its builder, and an unknown
// name is found as null.
std::string ScreenRegistry::Key(std::string_view name) {
  std::string key(name);
  // The unsigned cast matters: tolower is undefined for negative values other than EOF.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

void ScreenRegistry::Register(std::string_view name, Builder builder) { builders_[Key(name)] = std::move(builder); }

const ScreenRegistry::Builder* ScreenRegistry::Find(std::string_view name) const {
  auto it = builders_.find(Key(name));
  return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> ScreenRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [key, builder] : builders_) names.push_back(key);
  return names;
}
