// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Log.h"

// A log for tests: keeps every line.
class RecordingLog : public Log {
 public:
  void Write(std::string_view line) override { lines_.emplace_back(line); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // True when some line contains `part`.
  bool Contains(std::string_view part) const {
    for (const auto& l : lines_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};
