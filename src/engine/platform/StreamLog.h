// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/platform/Log.h"

// Writes "YYYY-MM-DD HH:MM:SS.mmm line" to stderr and, when a path is given, appends it to
// that file (created readable by its owner only). A file that reaches `maxBytes` is moved
// to "<path>.1" (replacing the one before) and a new one is started.
class StreamLog : public Log {
 public:
  static constexpr int64_t kMaxBytes = 1024 * 1024;

  explicit StreamLog(const std::string& filePath = "", bool toStderr = true, int64_t maxBytes = kMaxBytes);
  ~StreamLog() override;
  StreamLog(const StreamLog&) = delete;
  StreamLog& operator=(const StreamLog&) = delete;

  void Write(std::string_view line) override;

 private:
  void Open();
  void Rotate();

  std::string path_;
  std::FILE* file_ = nullptr;
  bool toStderr_;
  int64_t maxBytes_;
  int64_t size_ = 0;
};
