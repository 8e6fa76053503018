// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/platform/DiskFiles.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"
#include "i18n/TranstatedText.h"

namespace fs = std::filesystem;

namespace {

// A world on a device with the given language, whose asset folder holds only `resources`
// (file name inside Languages/ to content).
class LanguageWorld {
 public:
  // The order matters: the resources are written first, then the services are pointed at their
  // folder, and the world and its manager come last. The Step at the end lets the manager start,
  // so a test can ask for texts as soon as the constructor returns.
  LanguageWorld(const std::string& language, const std::map<std::string, std::string>& resources,
                bool debugging = false) {
    // The process id keeps test programs that run side by side apart, and the counter does the
    // same for several worlds within one process, such as the two alive at once in the fallback
    // test.
    assets_ =
        fs::temp_directory_path() / ("pebblory-lang-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    fs::create_directories(assets_ / "Languages");
    // Binary mode keeps the "\r\n" ends and the broken UTF-8 bytes exactly as a test gives them.
    // Each stream is a temporary, so its file is closed before the world exists.
    for (const auto& [name, content] : resources)
      std::ofstream(assets_ / "Languages" / name, std::ios::binary) << content;
    Services s = Services::ForTests();
    // The data folder lies inside the asset folder, so the destructor removes both at once.
    s.files = std::make_unique<DiskFiles>(DiskFiles::ForFolders((assets_ / "data").string(), assets_.string()));
    s.device = std::make_unique<FixedDevice>(language);
    world_ = std::make_unique<World>(std::move(s));
    LanguageManager& manager = world_->Root().AddChild("Languages").Add<LanguageManager>();
    // Set before the Step below, so that the manager's first frame already sees it.
    manager.debugging = debugging;
    world_->Step(0.0f);
  }
  // The world goes first, so nothing in it still uses the folder when that is deleted. The
  // error_code form reports a failed removal without throwing, since an exception leaving a
  // destructor would end the whole test run.
  ~LanguageWorld() {
    world_.reset();
    std::error_code ec;
    fs::remove_all(assets_, ec);
  }
  // Reads the shared static instance, not a manager remembered by this world.
  LanguageManager& Manager() { return *LanguageManager::instance; }
  World& GetWorld() { return *world_; }
  // The unchecked cast relies on the RecordingLog of Services::ForTests(); the constructor
  // replaces only the files and the device.
  const RecordingLog& Log() { return static_cast<RecordingLog&>(world_->Log()); }

 private:
  static inline int counter_ = 0;
  fs::path assets_;
  std::unique_ptr<World> world_;
};

// values.txt belongs to the empty tag, English, and values_ro.txt to "_ro".
const std::map<std::string, std::string> kBoth = {{"values.txt", "hello=Hello\n"},
                                                  {"values_ro.txt", "hello=Bună ziua\n"}};

}  // namespace

// The tag follows the device even when its resource is absent: "ro" with only values.txt keeps
// "_ro" but shows "Hello". A language without a tag of its own, such as "fr", gets the empty one,
// and debugging turns even "en" into "_ro".
TEST(LanguageManager, ChoosesTheLanguageFromTheDevice) {
  struct Case {
    const char* language;
    bool debugging;
    std::map<std::string, std::string> resources;
    const char* tag;
    const char* hello;
  } cases[] = {
      {"ro", false, kBoth, "_ro", "Bună ziua"},
      {"ro", false, {{"values.txt", "hello=Hello\n"}}, "_ro", "Hello"},  // no Romanian resource
      {"ro_RO", false, kBoth, "_ro", "Bună ziua"},
      {"fr", false, kBoth, "", "Hello"},
      {"en", true, kBoth, "_ro", "Bună ziua"},
  };
  for (const auto& c : cases) {
    LanguageWorld w(c.language, c.resources, c.debugging);
    EXPECT_EQ(w.Manager().languageTag, c.tag) << c.language;
    EXPECT_EQ(w.Manager().Get("hello"), c.hello) << c.language;
    // The macro evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(w.Log().Lines().empty()) << w.Log().Lines().front();  // the fallback is silent
  }
}

// A damaged or incomplete table costs the texts it lost, never the screen: a Romanian key
// missing takes the English text, then the key itself; bad lines are skipped and logged.
TEST(LanguageManager, AMissingTextFallsBackToEnglishThenToTheKey) {
  LanguageWorld w("ro", {{"values.txt", "hello=Hello\nbye=Goodbye\n"}, {"values_ro.txt", "hello=Bună ziua\n"}});
  EXPECT_EQ(w.Manager().Get("hello"), "Bună ziua");
  EXPECT_EQ(w.Manager().Get("bye"), "Goodbye");
  EXPECT_EQ(w.Manager().Get("nowhere"), "nowhere");
  // Asked a second time on purpose: the count below stays at one only if a repeated miss is
  // silent. It also shows that "bye", found in the English table, logs nothing.
  EXPECT_EQ(w.Manager().Get("nowhere"), "nowhere");
  EXPECT_EQ(w.Log().Lines().size(), 1u);  // once per key
  EXPECT_TRUE(w.Log().Contains("\"nowhere\""));
  LanguageWorld en("en", kBoth);
  // The key is neither trimmed nor matched loosely, so "hello\n" misses "hello" and comes back
  // whole.
  EXPECT_EQ(en.Manager().Get("hello\n"), "hello\n");
}

TEST(LanguageManager, SkipsAndLogsBadLinesAndKeepsTheRest) {
  {
    LanguageWorld w("ro", {{"values_ro.txt", "a=1\r\nb=2\r\na=3\r\nc=4\r\n"}});
    EXPECT_TRUE(w.Log().Contains("Languages/values_ro.txt line 3")) << w.Log().Lines().size();
    EXPECT_EQ(w.Manager().fields, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}, {"c", "4"}}));
  }
  {
    LanguageWorld w("en", {{"values.txt", "a=1\nb=caf\xE9\nc=3\nd=\xED\xA0\x80\n"}});
    EXPECT_TRUE(w.Log().Contains("Languages/values.txt line 2"));
    EXPECT_TRUE(w.Log().Contains("Languages/values.txt line 4"));
    EXPECT_TRUE(w.Log().Contains("UTF-8"));
    EXPECT_EQ(w.Manager().fields, (std::map<std::string, std::string>{{"a", "1"}, {"c", "3"}}));
  }
}

TEST(LanguageManager, ASecondCopyRemovesItselfAndKeepsTheFirst) {
  LanguageWorld w("ro", kBoth);
  LanguageManager* first = LanguageManager::instance.Get();
  ASSERT_NE(first, nullptr);
  // The new screen brings a manager of its own, as a second copy. The first one has to outlive the
  // change of screen, since its pointer is used again below.
  w.GetWorld().RegisterScreen("Start", [](Node& root) { root.AddChild("Languages").Add<LanguageManager>(); });
  w.GetWorld().LoadScreen("Start");
  w.GetWorld().Step(0.0f);
  w.GetWorld().Step(0.0f);
  EXPECT_EQ(LanguageManager::instance.Get(), first);
  EXPECT_EQ(first->languageTag, "_ro");
  std::vector<LanguageManager*> all;
  w.GetWorld().Root().GetAllInChildren(all);
  EXPECT_EQ(all.size(), 1u);
}

TEST(LanguageManager, NamesTheChildOrShowsTheTitle) {
  LanguageWorld w("en", {{"values.txt", "achievements=Milestones\nplain=Plain\n"}});
  Prefs& prefs = w.GetWorld().Prefs();
  // With loadId at -1 the stored babyName is ignored and the title is shown, by default the text
  // of "achievements".
  prefs.SetInt("loadId", -1);
  prefs.SetString("babyName", "Ana");
  EXPECT_EQ(w.Manager().NameOrTitle(prefs), "Milestones");
  EXPECT_EQ(w.Manager().NameOrTitle(prefs, "plain"), "Plain");
  prefs.SetInt("loadId", 4);
  EXPECT_EQ(w.Manager().NameOrTitle(prefs), "Ana");
}

// SetLanguage has to relabel at once, as no Step runs between the switch and the checks. "ro_RO"
// is cut down to "ro".
TEST(LanguageManager, SwitchingTheLanguageRelabelsWhatIsShown) {
  LanguageWorld w("en", kBoth);
  Node& node = w.GetWorld().Root().AddChild("greeting");
  Text& label = node.Add<Text>();
  node.Add<TranstatedText>().key = "hello";
  w.GetWorld().Step(0.0f);
  EXPECT_EQ(label.GetText(), "Hello");
  w.Manager().SetLanguage("ro_RO");
  EXPECT_EQ(w.Manager().Language(), "ro");
  EXPECT_EQ(label.GetText(), "Bună ziua");
  w.Manager().SetLanguage("en");
  EXPECT_EQ(label.GetText(), "Hello");
}
