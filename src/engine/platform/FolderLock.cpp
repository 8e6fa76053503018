// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/platform/Files.h"

// Holds an exclusive flock through fd_, where -1 means not held; closing the descriptor releases
// the lock, and the lock file stays on disk.
FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::Take(const std::string& folder, bool& busy) {
  busy = false;
  if (fd_ >= 0) return true;
  const std::string path = Files::Join(folder, kFileName);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Other flock errors return false with `busy` unset.
    busy = errno == EWOULDBLOCK;
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}
