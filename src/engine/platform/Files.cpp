#include "engine/platform/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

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

AssetRead Files::ReadAsset(const std::string& relativePath) const {
  AssetRead r;
  const fs::path rel(relativePath);
  if (relativePath.empty() || rel.is_absolute()) {
    r.error = "not a path inside the assets: \"" + relativePath + "\"";
    return r;
  }
  for (const auto& part : rel)
    if (part == "..") {
      r.error = "not a path inside the assets: \"" + relativePath + "\"";
      return r;
    }
  const std::string folder = AssetFolder();
  if (folder.empty()) {
    r.error = "the asset folder was not found";
    return r;
  }
  const std::string path = Join(folder, relativePath);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    r.error = "no asset " + relativePath;
    return r;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  r.bytes = bytes.str();
  r.ok = true;
  return r;
}

std::string Files::Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return (fs::path(folder) / name).string();
}
