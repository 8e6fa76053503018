// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/platform/Prefs.h"

// The in-memory half shared by the stores: a sorted map of ints and strings.
class PrefsValues : public Prefs {
 public:
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  // True for a key of either type, so a key can exist while GetInt still returns its fallback
  // because the value is a string.
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  void SetInt(const std::string& key, int32_t value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;

  using Value = std::variant<int32_t, std::string>;
  const std::map<std::string, Value>& Values() const { return values_; }

 protected:
  std::map<std::string, Value> values_;
  // Raised by an edit that altered values_; nothing in this class lowers it again, so that falls
  // to a derived store.
  bool changed_ = false;
};
