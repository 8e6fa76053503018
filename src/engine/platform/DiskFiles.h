#pragma once

#include <string>

#include "engine/platform/Files.h"

// The real folders. Data: the override (--data-dir), else $XDG_DATA_HOME/pebblory, else
// ~/.local/share/pebblory. Assets: $PEBBLORY_ASSETS, else "assets" beside the executable
// (the build tree), else <prefix>/share/pebblory/assets beside its bin folder.
// The data folder holds children's names and measurements: it is made readable by its
// owner only (0700), and the files in it (0600) when found looser.
class DiskFiles : public Files {
 public:
  DiskFiles(const std::string& dataDirOverride, const std::string& executablePath);
  // Fixed folders, for tests.
  static DiskFiles ForFolders(const std::string& dataFolder, const std::string& assetFolder);

  std::string DataFolder() override;
  std::string AssetFolder() const override { return assets_; }

 private:
  DiskFiles() = default;
  std::string data_;
  std::string assets_;
  bool private_ = false;
};
