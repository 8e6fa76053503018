#include "engine/platform/DiskFiles.h"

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

DiskFiles::DiskFiles(const std::string& appName, const std::string& assetsVariable, const std::string& dataDirOverride,
                     const std::string& executablePath) {
  if (!dataDirOverride.empty())
    data_ = dataDirOverride;
  else if (!Env("XDG_DATA_HOME").empty())
    data_ = (fs::path(Env("XDG_DATA_HOME")) / appName).string();
  else if (!Env("HOME").empty())
    data_ = (fs::path(Env("HOME")) / ".local/share" / appName).string();
  else
    data_ = appName + "-data";

  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = fs::absolute(executablePath, ec);
  const fs::path exeDir = exe.parent_path();
  const std::string fromEnv = Env(assetsVariable.c_str());
  if (!fromEnv.empty() && IsFolder(fromEnv))
    assets_ = fromEnv;
  else if (IsFolder(exeDir / "assets"))
    assets_ = (exeDir / "assets").string();
  else if (const fs::path installed = exeDir.parent_path() / "share" / appName / "assets"; IsFolder(installed))
    assets_ = installed.string();
}

DiskFiles DiskFiles::ForFolders(const std::string& dataFolder, const std::string& assetFolder) {
  DiskFiles f;
  f.data_ = dataFolder;
  f.assets_ = assetFolder;
  return f;
}

std::string DiskFiles::DataFolder() {
  std::error_code ec;
  fs::create_directories(data_, ec);
  return data_;
}
