#include "engine/platform/Services.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/DiskFiles.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPrefs.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/TestSocial.h"

Services Services::ForTests(const std::string& dataFolder) {
  static std::atomic<int> counter{0};
  std::string data = dataFolder;
  if (data.empty()) {
    data = (std::filesystem::temp_directory_path() /
            ("pebblory-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  const char* assets = std::getenv("PEBBLORY_ASSETS");
  Services s;
  s.prefs = std::make_unique<MemoryPrefs>();
  s.log = std::make_unique<RecordingLog>();
  LocalDateTime start;
  start.year = 2026;
  start.month = 3;
  start.day = 15;
  start.hour = 12;
  s.clock = std::make_unique<FixedClock>(start);
  s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders(data, assets ? assets : ""));
  s.device = std::make_unique<FixedDevice>("en");
  s.audio = std::make_unique<RecordingAudio>();
  s.browser = std::make_unique<RecordingBrowser>();
  s.numbers = std::make_unique<Numbers>("en_US");
  s.social = std::make_unique<TestSocial>();
  return s;
}
