// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Replaces a file by way of a temporary one. Write fills and flushes the temporary file, renames
// it over the target and then syncs the folder; Copy reads its source into memory and goes through
// Write. The loop here continues after short or interrupted writes.
bool WriteFd(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string& error, int* errorNumber) {
  const fs::path target(path);
  std::error_code ec;
  // The result in `ec` is not checked; a missing folder shows up as the open below failing.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string tmp = path + ".tmp" + std::to_string(::getpid());
  auto fail = [&](const std::string& what) {
    const int number = errno;  // before the clean-up below can change it
    error = what + ": " + std::strerror(number);
    if (errorNumber) *errorNumber = number;
    return false;
  };
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail("cannot create " + tmp);
  if (!WriteFd(fd, bytes) || ::fsync(fd) != 0) {
    // Called before close and unlink, which could overwrite the errno it reports.
    fail("cannot write " + tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  ::close(fd);
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    fail("cannot rename " + tmp + " to " + path);
    ::unlink(tmp.c_str());
    return false;
  }
  // Flushes the folder entry so the rename itself lasts; a failure here is not reported.
  SyncFolder(target.parent_path());
  return true;
}

bool AtomicFile::Copy(const std::string& from, const std::string& to, std::string& error) {
  std::ifstream in(from, std::ios::binary);
  if (!in) {
    error = "cannot open " + from;
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty source sets failbit on `bytes`, not badbit on `in`, so an empty target is written.
  if (in.bad()) {
    error = "cannot read " + from;
    return false;
  }
  return Write(to, bytes.str(), error);
}
