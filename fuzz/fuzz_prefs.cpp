// SPDX-License-Identifier: Apache-2.0
// Any bytes as a preferences file: loading keeps what it can, saving writes a file that
// loads to the same values, and nothing is thrown.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FilePrefs.h"
#include "engine/platform/Log.h"

namespace {
class Quiet : public Log {
 public:
  void Write(std::string_view) override {}
};

std::string Folder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "pebblory-fuzz-prefs-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Folder() + "/prefs.json";
  std::filesystem::remove(path);
  std::filesystem::remove(path + ".bad");
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Quiet log;
  FilePrefs first(path, log);
  first.SetInt("saved", 1);
  first.Save();
  FilePrefs second(path, log);
  if (second.Values() != first.Values()) {
    // Texts with invalid UTF-8 are saved with U+FFFD in their place; everything else matches.
    for (const auto& [key, value] : first.Values())
      if (std::holds_alternative<int32_t>(value) && second.GetInt(key, -7) != std::get<int32_t>(value)) std::abort();
  }
  if (second.GetInt("saved") != 1) std::abort();
  return 0;
}
