// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

// Reads files by relative path from the folders a subclass names, and hands copies and writes to
// AtomicFile. ReadReference() tries ReadAsset() first and then each reference folder in order.
// Both rely on InsideFolder() to check the path before it is joined to a folder, and report a miss
// in AssetRead::error.
bool Files::Exists(const std::string& path) const {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

bool Files::Copy(const std::string& from, const std::string& to, std::string& error) {
  return AtomicFile::Copy(from, to, error);
}

bool Files::WriteAll(const std::string& path, std::string_view bytes, std::string& error) {
  return AtomicFile::Write(path, bytes, error);
}

namespace {
// Judges the text alone, part by part: "a/../b" is refused although it stays inside, and "a..b"
// passes. Absolute paths must go because joining one to a folder would discard the folder.
bool InsideFolder(const std::string& relativePath) {
  const fs::path rel(relativePath);
  if (relativePath.empty() || rel.is_absolute()) return false;
  for (const auto& part : rel)
    if (part == "..") return false;
  return true;
}

bool ReadWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  // An empty file sets the fail bit on `out`, as nothing was inserted, but still counts as read,
  // with empty bytes.
  out << in.rdbuf();
  bytes = out.str();
  return true;
}
}  // namespace

AssetRead Files::ReadAsset(const std::string& relativePath) const {
  AssetRead r;
  if (!InsideFolder(relativePath)) {
    r.error = "not a path inside the assets: \"" + relativePath + "\"";
    return r;
  }
  const std::string folder = AssetFolder();
  if (folder.empty()) {
    r.error = "the asset folder was not found";
    return r;
  }
  if (!ReadWhole(Join(folder, relativePath), r.bytes)) {
    r.error = "no asset " + relativePath;
    return r;
  }
  r.ok = true;
  return r;
}

AssetRead Files::ReadReference(const std::string& relativePath) const {
  AssetRead r = ReadAsset(relativePath);
  // A refused path keeps the error from ReadAsset() and is not tried in other folders.
  if (r.ok || !InsideFolder(relativePath)) return r;
  std::string searched = AssetFolder().empty() ? std::string() : Join(AssetFolder(), relativePath);
  for (const std::string& folder : ReferenceFolders()) {
    // Joined to an empty folder, the path would be looked up in the working directory.
    if (folder.empty()) continue;
    const std::string path = Join(folder, relativePath);
    if (ReadWhole(path, r.bytes)) {
      r.ok = true;
      // Still holds the message of the failed asset read.
      r.error.clear();
      return r;
    }
    searched += (searched.empty() ? "" : ", ") + path;
  }
  r.error = "no " + relativePath + (searched.empty() ? std::string() : " (looked for " + searched + ")");
  return r;
}

std::string Files::Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return (fs::path(folder) / name).string();
}
