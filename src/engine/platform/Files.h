// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What an asset read gave: the bytes, or why not.
struct AssetRead {
  bool ok = false;
  std::string bytes;
  std::string error;
};

// The file system as the app sees it: a writable data folder and the packaged asset folder.
class Files {
 public:
  virtual ~Files() = default;
  // The writable data folder, created on demand.
  virtual std::string DataFolder() = 0;
  // The packaged asset folder ("" when none was found).
  virtual std::string AssetFolder() const = 0;
  virtual bool Exists(const std::string& path) const;
  // Copies a whole file; the target appears complete or not at all. False with `error`.
  virtual bool Copy(const std::string& from, const std::string& to, std::string& error);
  // Writes a whole byte array atomically. False with `error`.
  virtual bool WriteAll(const std::string& path, std::string_view bytes, std::string& error);
  // Reads a packaged file by its path inside the asset folder ("Languages/values.txt").
  // Absolute paths and ".." are refused.
  virtual AssetRead ReadAsset(const std::string& relativePath) const;
  // Folders, searched after the asset folder, where a person may put data that is not ours to
  // ship (the WHO tables) in the assets' layout ("who/lenanthro.txt").
  virtual std::vector<std::string> ReferenceFolders() const { return {}; }
  // Reads such a file: from the asset folder, else from the first reference folder holding it.
  AssetRead ReadReference(const std::string& relativePath) const;

  static std::string Join(const std::string& folder, const std::string& name);
};
