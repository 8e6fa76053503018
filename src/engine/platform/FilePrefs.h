// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/platform/PrefsValues.h"

class Log;

// Preferences in a JSON file ({"key": 1, "other": "text"}). Save() replaces the file
// atomically, so a crash leaves either the old or the new values. A file that cannot be
// read as preferences is moved aside to "<file>.bad" (never overwritten: ".bad.1", ...),
// logged, and the store starts empty.
class FilePrefs : public PrefsValues {
 public:
  FilePrefs(std::string path, Log& log);
  void Save() override;
  int SaveFailure() const override { return saveFailure_; }
  const std::string& Path() const { return path_; }

 private:
  void Load();
  std::string path_;
  Log& log_;
  int saveFailure_ = 0;
};
