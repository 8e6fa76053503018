#pragma once

#include <string>

#include "engine/platform/Files.h"

// The real folders of the app `appName`. Data: the override (--data-dir), else
// $XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>. Assets: the folder the environment
// variable `assetsVariable` names, else "assets" beside the executable (the build tree), else
// <prefix>/share/<appName>/assets beside its bin folder.
class DiskFiles : public Files {
 public:
  DiskFiles(const std::string& appName, const std::string& assetsVariable, const std::string& dataDirOverride,
            const std::string& executablePath);
  // Fixed folders, for tests.
  static DiskFiles ForFolders(const std::string& dataFolder, const std::string& assetFolder);

  std::string DataFolder() override;
  std::string AssetFolder() const override { return assets_; }

 private:
  DiskFiles() = default;
  std::string data_;
  std::string assets_;
};
