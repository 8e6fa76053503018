#include "engine/platform/DiskFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}
}  // namespace

DiskFiles::DiskFiles(const std::string& dataDirOverride, const std::string& executablePath) {
  if (!dataDirOverride.empty())
    data_ = dataDirOverride;
  else if (!Env("XDG_DATA_HOME").empty())
    data_ = (fs::path(Env("XDG_DATA_HOME")) / "pebblory").string();
  else if (!Env("HOME").empty())
    data_ = (fs::path(Env("HOME")) / ".local/share/pebblory").string();
  else
    data_ = "pebblory-data";

  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = fs::absolute(executablePath, ec);
  const fs::path exeDir = exe.parent_path();
  const std::string fromEnv = Env("PEBBLORY_ASSETS");
  if (!fromEnv.empty() && IsFolder(fromEnv))
    assets_ = fromEnv;
  else if (IsFolder(exeDir / "assets"))
    assets_ = (exeDir / "assets").string();
  else if (IsFolder(exeDir.parent_path() / "share/pebblory/assets"))
    assets_ = (exeDir.parent_path() / "share/pebblory/assets").string();
}

DiskFiles DiskFiles::ForFolders(const std::string& dataFolder, const std::string& assetFolder) {
  DiskFiles f;
  f.data_ = dataFolder;
  f.assets_ = assetFolder;
  return f;
}

std::string DiskFiles::DataFolder() {
  std::error_code ec;
  if (private_) return data_;
  const mode_t mask = ::umask(077);  // folders made now are the owner's alone
  fs::create_directories(data_, ec);
  ::umask(mask);
  if (!fs::is_directory(data_, ec)) return data_;
  private_ = true;
  const auto tighten = [](const fs::path& p, fs::perms keep) {
    std::error_code e;
    const fs::perms now = fs::symlink_status(p, e).permissions();
    if (!e && (now & ~keep) != fs::perms::none) fs::permissions(p, now & keep, e);
  };
  tighten(data_, fs::perms::owner_all);
  for (const auto& entry : fs::directory_iterator(data_, ec))
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec))
      tighten(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
  return data_;
}
