// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

// An advisory lock on a folder, held for the object's life: an exclusive flock on a lock
// file inside it. A second program holding the same folder fails to take it. The lock goes
// with the process, so a crash never leaves a stale one.
class FolderLock {
 public:
  static constexpr const char* kFileName = "pebblory.lock";

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when another process holds the folder (busy) or the lock file cannot be made.
  bool Take(const std::string& folder, bool& busy);

 private:
  int fd_ = -1;
};
