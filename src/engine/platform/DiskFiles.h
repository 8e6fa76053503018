// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/InstallLayout.h"

// The real folders of the app `appName`. Data: the override (--data-dir), else
// $XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>. Assets: the folder the environment
// variable `assetsVariable` names, else "assets" beside the executable
// (the build tree), else "assets" in the data dir of the install layout, found from the
// executable's folder first and then at its configured absolute place.
// Reference folders (data we do not ship), in this order: the data folder, the default per-user
// data folder ($XDG_DATA_HOME/<appName>), and the install layout's data dir, beside the executable
// and then at its configured place.
// The data folder holds children's names and measurements: it is made readable by its
// owner only (0700), and the files in it (0600) when found looser.
class DiskFiles : public Files {
 public:
  DiskFiles(const std::string& appName, const std::string& assetsVariable, const std::string& dataDirOverride,
            const std::string& executablePath, const InstallLayout& layout = {});
  // Fixed folders, for tests.
  static DiskFiles ForFolders(const std::string& dataFolder, const std::string& assetFolder,
                              std::vector<std::string> referenceFolders = {});

  std::string DataFolder() override;
  std::string AssetFolder() const override { return assets_; }
  std::vector<std::string> ReferenceFolders() const override { return references_; }

 private:
  DiskFiles() = default;
  std::string data_;
  std::string assets_;
  std::vector<std::string> references_;
  bool private_ = false;
};
