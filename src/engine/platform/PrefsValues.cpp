// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/PrefsValues.h"

// Keeps preferences in a map shared by the stores built on it. A getter returns the fallback for a
// missing key and also for a key holding the other type, without converting. The setters and the
// delete raise changed_ only when the map really alters, so writing an equal value again leaves it
// alone.
int32_t PrefsValues::GetInt(const std::string& key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return fallback;
}

std::string PrefsValues::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void PrefsValues::SetInt(const std::string& key, int32_t value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == Value(value)) return;
  values_[key] = value;
  changed_ = true;
}

void PrefsValues::SetString(const std::string& key, const std::string& value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == Value(value)) return;
  values_[key] = value;
  changed_ = true;
}

void PrefsValues::DeleteKey(const std::string& key) {
  if (values_.erase(key)) changed_ = true;
}
