// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "engine/platform/LocalDateTime.h"

// The folder where backups are kept, named pebblory-backup-YYYY-MM-DD-HHMMSS.db (a second
// backup within the same second adds "-2", "-3", ...).
class BackupFolder {
 public:
  struct Entry {
    std::string path;
    LocalDateTime taken;
    int sequence = 1;  // 1, or the number a backup of the same second got
    // The children stored in it, in the order they were added; empty when it cannot be read.
    std::vector<std::string> children;
    bool readable = false;
  };

  explicit BackupFolder(std::string folder) : folder_(std::move(folder)) {}
  const std::string& Path() const { return folder_; }

  // The backups found, newest first. Other files are left out.
  std::vector<Entry> List() const;
  // A path for a new backup taken at `now` that no file has yet.
  std::string NewBackupPath(const LocalDateTime& now) const;

  // The backup's file name for that time and sequence.
  static std::string FileName(const LocalDateTime& taken, int sequence = 1);
  // Reads a backup's time and sequence from its file name; false for any other name.
  static bool ParseFileName(const std::string& name, LocalDateTime& taken, int& sequence);

 private:
  std::string folder_;
};
