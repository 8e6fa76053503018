#pragma once

#include <cstdio>
#include <string>

#include "engine/platform/Log.h"

// Writes "HH:MM:SS.mmm line" to stderr and, when a path is given, appends it to that file.
class StreamLog : public Log {
 public:
  explicit StreamLog(const std::string& filePath = "", bool toStderr = true);
  ~StreamLog() override;
  StreamLog(const StreamLog&) = delete;
  StreamLog& operator=(const StreamLog&) = delete;
  void Write(std::string_view line) override;

 private:
  std::FILE* file_ = nullptr;
  bool toStderr_;
};
