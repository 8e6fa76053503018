// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/StreamLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>

// Stamps each line with the local time and sends it to stderr, to a file or to both, while keeping
// the file near a size limit. Open() reads the file's present size, Write() adds to it, and
// Rotate() changes files at the limit. If opening fails, file_ stays null and the file part is
// skipped.
StreamLog::StreamLog(const std::string& filePath, bool toStderr, int64_t maxBytes)
    : path_(filePath), toStderr_(toStderr), maxBytes_(maxBytes) {
  Open();
  if (file_ && size_ >= maxBytes_) Rotate();
}

StreamLog::~StreamLog() {
  if (file_) std::fclose(file_);
}

void StreamLog::Open() {
  if (path_.empty()) return;
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0) {
    size_ = static_cast<int64_t>(st.st_size);
    // The mode passed to open() applies only to a file it creates, so an existing 0644 file is
    // brought to 0600 here.
    if ((st.st_mode & 077) != 0) ::fchmod(fd, st.st_mode & 0700);  // the log names no one, but stays private
  }
  file_ = ::fdopen(fd, "a");
  // fclose() also closes the descriptor, so it is closed by hand only when fdopen() fails.
  if (!file_) ::close(fd);
}

void StreamLog::Rotate() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  std::rename(path_.c_str(), (path_ + ".1").c_str());
  size_ = 0;
  Open();
}

void StreamLog::Write(std::string_view line) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms));
  if (toStderr_) std::fprintf(stderr, "%s%.*s\n", stamp, static_cast<int>(line.size()), line.data());
  if (file_) {
    const int written = std::fprintf(file_, "%s%.*s\n", stamp, static_cast<int>(line.size()), line.data());
    std::fflush(file_);
    if (written > 0) size_ += written;
    // Checked after the write, so the line that crosses the limit stays whole in the old file.
    if (size_ >= maxBytes_) Rotate();
  }
}
