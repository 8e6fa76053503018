// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/StreamLog.h"

namespace fs = std::filesystem;

namespace {

// Checks that stored files are closed to other accounts, that a folder lock has one holder at a
// time, and that the log file stays small. Scratch clears its folder before and after a test but
// does not create it, so tests that need it there make it themselves. Mode returns the nine
// permission bits for comparison with 0700 and 0600.
struct Scratch {
  fs::path path = fs::temp_directory_path() / ("pebblory-private-" + std::to_string(::getpid()));
  Scratch() { fs::remove_all(path); }
  ~Scratch() {
    std::error_code ec;
    // The overload with an error code does not throw; an exception leaving a destructor would end
    // the program.
    fs::remove_all(path, ec);
  }
};

unsigned Mode(const fs::path& p) {
  // Zeroed, so a path that cannot be examined gives mode 0 and fails the comparison.
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 0777;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Children's names and measurements are for their parent's account alone.
TEST(DiskFiles, TheDataFolderAndItsFilesAreTheOwnersAlone) {
  Scratch s;
  const fs::path data = s.path / "a" / "pebblory";
  DiskFiles fresh = DiskFiles::ForFolders(data.string(), "");
  fresh.DataFolder();
  EXPECT_EQ(Mode(data), 0700u);
  std::string error;
  ASSERT_TRUE(AtomicFile::Write((data / "prefs.json").string(), "{}", error)) << error;
  EXPECT_EQ(Mode(data / "prefs.json"), 0600u);

  // A folder of an older version, open to every user, is tightened when found.
  fs::permissions(data, fs::perms(0755));
  std::ofstream(data / "game.db") << "x";
  fs::permissions(data / "game.db", fs::perms(0644));
  DiskFiles older = DiskFiles::ForFolders(data.string(), "");
  older.DataFolder();
  EXPECT_EQ(Mode(data), 0700u);
  EXPECT_EQ(Mode(data / "game.db"), 0600u);
}

TEST(FolderLock, ASecondHolderOfTheFolderIsRefusedUntilTheFirstLetsGo) {
  Scratch s;
  fs::create_directories(s.path);
  // Starts as true so that the check below proves Take has cleared it.
  bool busy = true;
  // Held by pointer so that reset() can destroy it in mid-test, which releases the lock.
  auto first = std::make_unique<FolderLock>();
  ASSERT_TRUE(first->Take(s.path.string(), busy));
  EXPECT_FALSE(busy);
  FolderLock second;
  EXPECT_FALSE(second.Take(s.path.string(), busy));
  EXPECT_TRUE(busy);
  first.reset();
  EXPECT_TRUE(second.Take(s.path.string(), busy));
}

TEST(StreamLog, LinesCarryTheDateAndTheFileIsCappedWithOneOlderCopy) {
  Scratch s;
  fs::create_directories(s.path);
  const fs::path file = s.path / "pebblory.log";
  {
    StreamLog log(file.string(), false, 200);
    log.Write("first");
    EXPECT_EQ(Mode(file), 0600u);
    // "2026-12-25 23:59:59.123 first"
    const std::string text = Read(file);
    const std::string shape = "dddd-dd-dd dd:dd:dd.ddd first\n";
    // Must stop the test on a mismatch, since the loop below indexes text by the length of shape.
    ASSERT_EQ(text.size(), shape.size()) << text;
    for (size_t i = 0; i < shape.size(); ++i)
      EXPECT_TRUE(shape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == shape[i])
          << text;
    // With the 24-character time stamp these lines add 630 bytes, enough to pass the cap of 200
    // more than once.
    for (int i = 0; i < 20; ++i) log.Write("line " + std::to_string(i));
  }
  EXPECT_LT(fs::file_size(file), 200u);
  ASSERT_TRUE(fs::exists(s.path / "pebblory.log.1"));
  // The 40 spare bytes leave room for one line that crosses the cap; the longest here has 32.
  EXPECT_LE(fs::file_size(s.path / "pebblory.log.1"), 200u + 40u);
  EXPECT_NE((Read(s.path / "pebblory.log.1") + Read(file)).find("line 19\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(s.path / "pebblory.log.2"));
}
