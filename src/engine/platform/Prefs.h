// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <string>

// The preference store: 32-bit ints and strings under string keys. A key holds one value;
// setting an int over a string (or the reverse) replaces it. A missing int reads 0 and a
// missing string reads "".
class Prefs {
 public:
  virtual ~Prefs() = default;
  virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Makes the current values durable. Never throws.
  virtual void Save() = 0;
  // Why the last Save() did not make them durable, as an errno value; 0 when it did (or
  // the store cannot fail).
  virtual int SaveFailure() const { return 0; }
};
