// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/FilePrefs.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

// Loads the JSON file into values_ once, at construction, and writes all of values_ back on
// Save(). Load() drops single entries of an unusable type, but sets the whole file aside when it
// does not parse as an object. Problems go to the log, and a failed save also leaves its errno
// value in saveFailure_.
FilePrefs::FilePrefs(std::string path, Log& log) : path_(std::move(path)), log_(log) { Load(); }

void FilePrefs::Load() {
  std::error_code ec;
  // A save cut off by a crash leaves its temporary file behind; it never holds the truth.
  const fs::path target(path_);
  // For "prefs.json" this matches every name that starts with "prefs.json.tmp", whatever follows.
  const std::string tmpPrefix = target.filename().string() + ".tmp";
  for (const auto& entry : fs::directory_iterator(target.parent_path().empty() ? "." : target.parent_path(), ec))
    if (entry.path().filename().string().rfind(tmpPrefix, 0) == 0) fs::remove(entry.path(), ec);
  // No file yet is the normal first start: values_ stays empty and nothing is logged.
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  try {
    nlohmann::json doc = nlohmann::json::parse(text.str());
    if (!doc.is_object()) throw std::runtime_error("not a JSON object");
    for (auto& [key, value] : doc.items()) {
      // A key of the wrong type falls back to its default alone; the others are kept.
      if (value.is_number_integer()) {
        // An unsigned value above INT64_MAX would wrap when read as int64_t: 18446744073709551615
        // would become -1 and pass the range check below. Held at the maximum, it is refused.
        const auto n = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t{INT64_MAX}
                           ? std::numeric_limits<int64_t>::max()
                           : value.get<int64_t>();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
          values_[key] = static_cast<int32_t>(n);
          continue;
        }
      } else if (value.is_string()) {
        values_[key] = value.get<std::string>();
        continue;
      }
      // Reached by booleans, fractions, null, arrays and objects, and by integers outside int32_t.
      log_.Write("Preferences in " + path_ + ": \"" + key + "\" holds " + std::string(value.type_name()) +
                 (value.is_number_integer() ? " beyond 32 bits" : "") + " instead of an integer or a text; it is " +
                 "left at its default");
    }
    return;
  } catch (const std::exception& e) {
    why = e.what();
  }
  values_.clear();
  std::string aside = path_ + ".bad";
  // With ".bad" and ".bad.1" present, the file goes to ".bad.2".
  for (int i = 1; fs::exists(aside, ec); ++i) aside = path_ + ".bad." + std::to_string(i);
  fs::rename(path_, aside, ec);
  log_.Write("Preferences in " + path_ + " could not be read (" + why + "); moved to " + aside +
             (ec ? " failed: " + ec.message() : std::string()) + "; starting on defaults");
}

void FilePrefs::Save() {
  // Starts as an object because a default json value is null: an empty store would be written as
  // "null", which Load() refuses.
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(value);
  }
  std::string error;
  // Invalid UTF-8 in a string is replaced rather than making the whole save fail.
  const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  saveFailure_ = 0;
  if (!AtomicFile::Write(path_, text, error, &saveFailure_)) {
    // A failure without an errno value still has to read as a failure, since 0 means none.
    if (saveFailure_ == 0) saveFailure_ = EIO;
    log_.Write("Could not save preferences: " + error);
    return;
  }
  // Reached only after a successful write, so a failed save does not mark the values as saved.
  changed_ = false;
}
