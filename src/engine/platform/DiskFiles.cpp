// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/DiskFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Settles the data, asset and reference folders once, in the constructor, by trying places in
// order of preference; the asset and reference getters then only return what was found. Nothing is
// created on disk until DataFolder() is called. That call makes the folder, narrows its
// permissions and remembers success in private_, so later calls return the path at once.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

// The per-user data folder the XDG rules give ("" without a home).
std::string DefaultDataFolder(const std::string& appName) {
  if (!Env("XDG_DATA_HOME").empty()) return (fs::path(Env("XDG_DATA_HOME")) / appName).string();
  if (!Env("HOME").empty()) return (fs::path(Env("HOME")) / ".local/share" / appName).string();
  return "";
}

// Compares normalised text, so "/a/./b" and "/a/b" count as one folder. The first mention keeps
// its place in the search order.
void AddOnce(std::vector<std::string>& list, const fs::path& p) {
  if (p.empty()) return;
  const std::string s = p.lexically_normal().string();
  if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}
}  // namespace

DiskFiles::DiskFiles(const std::string& appName, const std::string& assetsVariable, const std::string& dataDirOverride,
                     const std::string& executablePath, const InstallLayout& layout) {
  const std::string userData = DefaultDataFolder(appName);
  if (!dataDirOverride.empty())
    data_ = dataDirOverride;
  else if (!userData.empty())
    data_ = userData;
  else
    data_ = appName + "-data";

  std::error_code ec;
  // The link names the running binary whatever the working directory; `executablePath` only serves
  // when the link cannot be read.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = fs::absolute(executablePath, ec);
  const fs::path exeDir = exe.parent_path();
  const std::string fromBin = layout.dataDirFromBin.empty() ? "../share/" + appName : layout.dataDirFromBin;
  const fs::path besideDataDir = (exeDir / fromBin).lexically_normal();

  std::vector<fs::path> assetPlaces;
  if (!Env(assetsVariable.c_str()).empty()) assetPlaces.emplace_back(Env(assetsVariable.c_str()));
  assetPlaces.push_back(exeDir / "assets");
  assetPlaces.push_back(besideDataDir / "assets");
  if (!layout.dataDir.empty()) assetPlaces.push_back(fs::path(layout.dataDir) / "assets");
  // The first place that exists wins; with none, assets_ stays empty and ReadAsset() reports it.
  for (const auto& place : assetPlaces)
    if (IsFolder(place)) {
      assets_ = place.string();
      break;
    }

  // Without an override data_ equals userData, and AddOnce drops the second.
  AddOnce(references_, data_);
  AddOnce(references_, userData);
  AddOnce(references_, besideDataDir);
  if (!layout.dataDir.empty()) AddOnce(references_, layout.dataDir);
}

DiskFiles DiskFiles::ForFolders(const std::string& dataFolder, const std::string& assetFolder,
                                std::vector<std::string> referenceFolders) {
  DiskFiles f;
  f.data_ = dataFolder;
  f.assets_ = assetFolder;
  f.references_ = std::move(referenceFolders);
  return f;
}

std::string DiskFiles::DataFolder() {
  std::error_code ec;
  if (private_) return data_;
  const mode_t mask = ::umask(077);  // folders made now are the owner's alone
  fs::create_directories(data_, ec);
  ::umask(mask);
  // When the folder could not be made, private_ stays false and the next call tries again.
  if (!fs::is_directory(data_, ec)) return data_;
  private_ = true;
  // Only takes permissions away: a folder at 0755 becomes 0700, while a file at 0400 stays as it
  // is.
  const auto tighten = [](const fs::path& p, fs::perms keep) {
    std::error_code e;
    const fs::perms now = fs::symlink_status(p, e).permissions();
    if (!e && (now & ~keep) != fs::perms::none) fs::permissions(p, now & keep, e);
  };
  tighten(data_, fs::perms::owner_all);
  // Links are skipped because changing permissions through one would alter a file elsewhere.
  // Subfolders are not entered.
  for (const auto& entry : fs::directory_iterator(data_, ec))
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec))
      tighten(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
  return data_;
}
