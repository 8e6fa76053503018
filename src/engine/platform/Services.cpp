// SPDX-License-Identifier: Apache-2.0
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

// Builds a full set of services for a test, with in-memory preferences, a recording log, a fixed
// clock and real files on disk. The data and assets folders are settled first, because the file
// service is built from both. Each call makes new objects; only the counter is shared, so that two
// calls in one process get different temporary folders.
Services Services::ForTests(const std::string& dataFolder) {
  static std::atomic<int> counter{0};
  std::string data = dataFolder;
  if (data.empty()) {
    data = (std::filesystem::temp_directory_path() /
            ("world-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    // Clears what an earlier process with the same id may have left. Only the generated folder is
    // wiped, not one the caller named.
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  // The built assets: named by the environment, else the folder beside this program (the
  // build tree keeps tests and benchmarks next to it).
  std::string assets;
  if (const char* env = std::getenv("PEBBLORY_ASSETS")) assets = env;
  if (assets.empty()) {
    std::error_code ec;
    const auto beside = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "assets";
    // If the link cannot be read or there is no such folder, assets stays empty.
    if (!ec && std::filesystem::is_directory(beside, ec)) assets = beside.string();
  }
  Services s;
  s.prefs = std::make_unique<MemoryPrefs>();
  s.log = std::make_unique<RecordingLog>();
  LocalDateTime start;
  start.year = 2026;
  start.month = 3;
  start.day = 15;
  start.hour = 12;
  s.clock = std::make_unique<FixedClock>(start);
  s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders(data, assets));
  s.device = std::make_unique<FixedDevice>("en");
  s.audio = std::make_unique<RecordingAudio>();
  s.browser = std::make_unique<RecordingBrowser>();
  s.numbers = std::make_unique<Numbers>("en_US");
  s.social = std::make_unique<TestSocial>();
  return s;
}
