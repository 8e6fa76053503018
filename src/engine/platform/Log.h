// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

// The debug log: diagnostic lines, never shown to the user.
class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(std::string_view line) = 0;
};
