// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/platform/FilePrefs.h"
#include "engine/platform/RecordingLog.h"

namespace fs = std::filesystem;

namespace {

// Checks the JSON preferences file: values survive a reopen, missing or mistyped keys fall back,
// and an unusable file is set aside. Each test starts with an empty folder named after the process
// id. Write and Read go to the raw file without FilePrefs, and log_ gathers what it reports. To
// see what was stored, tests save and then open the same path with a new object.
class FilePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pebblory-prefs-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / "prefs.json").string();
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path folder_;
  std::string path_;
  RecordingLog log_;
};

TEST_F(FilePrefsTest, RoundTripsIntsAndStringsAcrossRestarts) {
  {
    // The inner block destroys the writer before the file is opened again, as a restart would.
    FilePrefs prefs(path_, log_);
    prefs.SetInt("options_metric", 0);
    prefs.SetInt("loadId", -1);
    prefs.SetString("babyName", "Ștefan \"Ș\" ăâî 👶");
    prefs.Save();
  }
  FilePrefs again(path_, log_);
  // A stored 0 must not be taken for a missing key, which would give 7.
  EXPECT_EQ(again.GetInt("options_metric", 7), 0);
  EXPECT_EQ(again.GetInt("loadId"), -1);
  EXPECT_EQ(again.GetString("babyName"), "Ștefan \"Ș\" ăâî 👶");
  EXPECT_TRUE(again.HasKey("options_metric"));
}

TEST_F(FilePrefsTest, MissingKeysReadZeroAndEmpty) {
  FilePrefs prefs(path_, log_);
  EXPECT_EQ(prefs.GetInt("options_sound"), 0);
  EXPECT_EQ(prefs.GetString("babyName"), "");
  EXPECT_FALSE(prefs.HasKey("options_sound"));
  prefs.SetString("both", "text");
  EXPECT_EQ(prefs.GetInt("both"), 0) << "a string key read as an int is missing";
  // A key holds one value of one type, so the number replaces the text.
  prefs.SetInt("both", 3);
  EXPECT_EQ(prefs.GetString("both"), "");
  prefs.DeleteKey("both");
  EXPECT_FALSE(prefs.HasKey("both"));
}

TEST_F(FilePrefsTest, ABadFileIsMovedAsideNeverOverwritten) {
  // Broken syntax, two valid documents that are not objects, and an empty file.
  const char* bad[] = {"{not json", "[1, 2]", "\"text\"", ""};
  int n = 0;
  for (const char* text : bad) {
    Write(text);
    FilePrefs prefs(path_, log_);
    EXPECT_FALSE(prefs.HasKey("loadId")) << text;
    // The names run prefs.json.bad, .bad.1, .bad.2, .bad.3, so no round overwrites an earlier
    // copy.
    const std::string aside = path_ + (n == 0 ? ".bad" : ".bad." + std::to_string(n));
    EXPECT_EQ(Read(aside), text) << "each bad file is kept under its own name";
    prefs.SetInt("loadId", -1);
    prefs.Save();
    EXPECT_EQ(FilePrefs(path_, log_).GetInt("loadId"), -1);
    ++n;
  }
  EXPECT_TRUE(log_.Contains("could not be read"));
}

// One key of the wrong type costs that key alone: imperial units and the seen disclaimer stay.
TEST_F(FilePrefsTest, AWrongTypedKeyFallsBackAloneAndIsLogged) {
  // 0.0 is refused although it is whole, and so are numbers beyond 32 bits. 18446744073709551615
  // would turn into -1 in a plain cast, which looks like a real loadId.
  for (const char* value :
       {"true", "0.0", "99999999999", "-99999999999", "18446744073709551615", "null", "[1]", "{\"a\": 1}"}) {
    Write(std::string("{\"options_metric\": 0, \"showedDisclaimer\": 1, \"babyName\": \"Ana\", \"loadId\": ") + value +
          "}");
    // A new log for each value, so that the count of one line below belongs to this value alone.
    RecordingLog log;
    FilePrefs prefs(path_, log);
    EXPECT_FALSE(prefs.HasKey("loadId")) << value;
    EXPECT_EQ(prefs.GetInt("loadId", -1), -1) << value;
    EXPECT_EQ(prefs.GetInt("options_metric", 1), 0) << value;
    EXPECT_EQ(prefs.GetInt("showedDisclaimer"), 1) << value;
    EXPECT_EQ(prefs.GetString("babyName"), "Ana") << value;
    EXPECT_TRUE(log.Contains("\"loadId\"")) << value;
    EXPECT_EQ(log.Lines().size(), 1u) << value;
    EXPECT_FALSE(fs::exists(path_ + ".bad")) << value << ": the file stays";
  }
}

// A process saving in a loop is killed at random moments; the file must always hold a
// complete save, old or new, never a mix or a torn write.
TEST_F(FilePrefsTest, SurvivesBeingKilledWhileSaving) {
  std::mt19937 random(12345);
  int lastSeen = -1;
  for (int run = 0; run < 50; ++run) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RecordingLog quiet;
      FilePrefs prefs(path_, quiet);
      // Going on from the stored counter makes it grow from run to run, which the lastSeen check
      // relies on.
      const int start = prefs.GetInt("counter");
      // The loop has no end: the child leaves only by SIGKILL and so never reaches TearDown, which
      // would delete the folder.
      for (int i = start + 1;; ++i) {
        prefs.SetInt("counter", i);
        // The length changes with the counter, so parts of two saves cannot pass as one: 503 gives
        // "value-503" and three x.
        prefs.SetString("text", "value-" + std::to_string(i) + std::string(static_cast<size_t>(i % 500), 'x'));
        prefs.Save();
      }
    }
    ::usleep(std::uniform_int_distribution<int>(200, 8000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child may be killed before its first save is complete.
    if (!fs::exists(path_)) continue;
    nlohmann::json doc;
    ASSERT_NO_THROW(doc = nlohmann::json::parse(Read(path_))) << "run " << run;
    const int counter = doc["counter"].get<int>();
    EXPECT_EQ(doc["text"].get<std::string>(),
              "value-" + std::to_string(counter) + std::string(static_cast<size_t>(counter % 500), 'x'));
    EXPECT_GE(counter, lastSeen) << "a save is never lost once the file shows it";
    lastSeen = counter;
  }
  EXPECT_FALSE(fs::exists(path_ + ".bad"));
}

}  // namespace
