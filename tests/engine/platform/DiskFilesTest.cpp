// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/DataTestSupport.h"
#include "engine/platform/DiskFiles.h"

namespace fs = std::filesystem;

namespace {

// Checks where reference files are looked for and that a path cannot climb out of those folders.
// The tests put small files under a temporary root and read them back through DiskFiles, whose
// result holds either the bytes or an error. The asset folder wins over the reference folders,
// which are tried in the order given. The last test looks at the folder list itself, built from
// the data folder, an environment variable and the place of the executable.
void Put(const std::string& folder, const std::string& name, const std::string& text) {
  const fs::path path = fs::path(folder) / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied into a string, because the pointer from getenv may not survive the setenv below.
    // Without an old value old_ stays empty and the destructor unsets the variable.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

struct Folders {
  // Must stay first: the members below are built from it in order of declaration.
  datatest::TempDir root;
  std::string assets = root / "assets";
  std::string first = root / "first";
  std::string second = root / "second";
  DiskFiles files = DiskFiles::ForFolders(root / "data", assets, {first, second});
};

}  // namespace

TEST(DiskFilesReference, TheAssetFolderComesFirstThenTheReferenceFoldersInOrder) {
  Folders f;
  // Files are added from the lowest rank upwards, so each read must switch to the newest one.
  Put(f.second, "who/table.txt", "second");
  EXPECT_EQ(f.files.ReadReference("who/table.txt").bytes, "second");
  Put(f.first, "who/table.txt", "first");
  EXPECT_EQ(f.files.ReadReference("who/table.txt").bytes, "first");
  Put(f.assets, "who/table.txt", "assets");
  const AssetRead r = f.files.ReadReference("who/table.txt");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.bytes, "assets");
  EXPECT_EQ(r.error, "");
}

TEST(DiskFilesReference, AMissingFileNamesEveryPlaceLookedIn) {
  Folders f;
  fs::create_directories(f.assets);
  const AssetRead r = f.files.ReadReference("who/table.txt");
  EXPECT_FALSE(r.ok);
  for (const std::string& folder : {f.assets, f.first, f.second})
    EXPECT_NE(r.error.find(Files::Join(folder, "who/table.txt")), std::string::npos) << r.error;
}

TEST(DiskFilesReference, PathsLeavingTheFoldersAreRefused) {
  Folders f;
  Put(f.root.path, "secret.txt", "private");
  // Creates first/who, so that "who/../../secret.txt" would lead to a real file if it were
  // followed.
  Put(f.first, "who/table.txt", "table");
  for (const std::string& path :
       std::vector<std::string>{"../secret.txt", "who/../../secret.txt", f.root / "secret.txt", ""}) {
    const AssetRead r = f.files.ReadReference(path);
    EXPECT_FALSE(r.ok) << path;
    EXPECT_EQ(r.bytes, "") << path;
  }
}

TEST(DiskFilesReference, LooksInTheDataFolderThePerUserFolderAndTheInstalledDataFolder) {
  datatest::TempDir home;
  ScopedEnv xdg("XDG_DATA_HOME", home / "share");
  const fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
  const DiskFiles files("pebblory", "PEBBLORY_ASSETS", home / "chosen", "",
                        {"../share/pebblory", "/opt/pebblory/share/pebblory"});
  const std::vector<std::string> expected = {home / "chosen", home / "share/pebblory",
                                             (exeDir.parent_path() / "share/pebblory").string(),
                                             "/opt/pebblory/share/pebblory"};
  EXPECT_EQ(files.ReferenceFolders(), expected);

  // Without --data-dir the data folder is the per-user one, named once.
  const DiskFiles defaults("pebblory", "PEBBLORY_ASSETS", "", "",
                           {"../share/pebblory", "/opt/pebblory/share/pebblory"});
  // The same list without its first entry, the chosen data folder.
  EXPECT_EQ(defaults.ReferenceFolders(), std::vector<std::string>(expected.begin() + 1, expected.end()));
}
