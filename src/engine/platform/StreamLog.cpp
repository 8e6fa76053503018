#include "engine/platform/StreamLog.h"

#include <chrono>
#include <ctime>

StreamLog::StreamLog(const std::string& filePath, bool toStderr) : toStderr_(toStderr) {
  if (!filePath.empty()) file_ = std::fopen(filePath.c_str(), "a");
}

StreamLog::~StreamLog() {
  if (file_) std::fclose(file_);
}

void StreamLog::Write(std::string_view line) {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(ms));
  if (toStderr_) std::fprintf(stderr, "%s%.*s\n", stamp, static_cast<int>(line.size()), line.data());
  if (file_) {
    std::fprintf(file_, "%s%.*s\n", stamp, static_cast<int>(line.size()), line.data());
    std::fflush(file_);
  }
}
