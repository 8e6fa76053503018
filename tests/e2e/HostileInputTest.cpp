// SPDX-License-Identifier: Apache-2.0
// Hostile input through the real program: names, numbers and dates typed into the forms,
// damaged and foreign files in the data folder, permissions, a full disk, a second copy of
// the app, hostile script lines. For each: what is shown (the script's expectations), what is
// stored (game.db afterwards), what is logged, and that nothing else changed.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FolderLock.h"
#include "growth/Plausibility.h"

namespace fs = std::filesystem;

namespace {

// Starts the built program as a separate process and judges it from outside. Each App owns a
// temporary folder: Run writes a script there, starts the binary through the shell and keeps its
// exit code and output, and Query then reads game.db directly with SQLite. Tests prepare or damage
// files first, run a script whose expect lines check the screen, and then compare database, files
// and log. On a fresh folder kStart has to come first, because it dismisses the disclaimer that
// covers the forms; AddChild supplies the steps for a child to work on. Cases that mount something
// must unmount it before their App is destroyed.
std::string Read(const fs::path& p) {
  // A file that cannot be opened gives an empty string and no failure, so a missing file and an
  // empty one look alike to the callers.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the bytes are written out
// before a caller starts the program. An existing file is replaced, and NUL bytes are kept because
// the string's length decides how much is written.
void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// One run of the program on a data folder of its own.
struct App {
  // Holds the script, the captured output and the documents folder beside the data folder, so that
  // they do not appear among the names Files() returns.
  fs::path root;
  fs::path data;
  // Starts out as the asset folder shared by all tests. A test that changes assets must first copy
  // them under root and point this at the copy.
  fs::path assets = PEBBLORY_TEST_ASSET_DIR;
  int code = -1;
  std::string out, err;

  App() {
    // The process id keeps apart test programs running at the same time, and the counter keeps
    // apart the App objects within one of them. A folder left over under the same name is removed
    // before use.
    static int counter = 0;
    root = fs::temp_directory_path() /
           ("pebblory-hostile-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(root);
    data = root / "data";
    fs::create_directories(data);
  }
  ~App() {
    std::error_code ec;
    // The owner's rights are given back first, since a folder without them could not be emptied.
    // Both calls take an error code because an exception thrown out of a destructor would end the
    // whole test program.
    fs::permissions(data, fs::perms::owner_all, ec);
    fs::remove_all(root, ec);
  }
  // A copy would share root, and whichever object was destroyed first would delete the folder
  // under the other.
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs `script` headless on the data folder (or `dataDir`); false when it did not start.
  int Run(const std::string& script, const std::string& flags = "", const std::string& dataDir = "") {
    // Each run overwrites s.pbs, out.txt and err.txt, so out and err describe the latest run only,
    // while the data folder carries over from one run to the next.
    WriteFile(root / "s.pbs", script);
    // The command changes into root so that the relative script and output names land there.
    // Language, locale and date are fixed because expected texts and ages depend on them.
    // XDG_DOCUMENTS_DIR keeps backups inside root. The extra flags stand after the defaults, so a
    // case passing "--locale ro_RO" relies on the later option winning.
    const std::string cmd = "cd " + root.string() + " && PEBBLORY_ASSETS=" + assets.string() +
                            " XDG_DOCUMENTS_DIR=" + (root / "documents").string() + " timeout 120 " + PEBBLORY_BINARY +
                            " --headless --lang en --locale en_US --today 2026-03-15 --data-dir '" +
                            (dataDir.empty() ? data.string() : dataDir) + "' --script s.pbs " + flags +
                            " > out.txt 2> err.txt";
    const int status = std::system(cmd.c_str());
    // Run returns this exit code; 0 means the script got through with its expectations met. An
    // exit status has meaning only after a normal end, so any other end becomes -1. A result of
    // 124 comes from timeout, when the program was still running after 120 seconds.
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    out = Read(root / "out.txt");
    err = Read(root / "err.txt");
    return code;
  }
  // Reads from the App's own data folder, even when Run was given another dataDir. Tests that do
  // so read pebblory.log from that folder themselves.
  std::string Log() const { return Read(data / "pebblory.log"); }
  // The log without the time at the head of each line, for looking for values in it.
  std::string LogMessages() const {
    // Cuts 24 characters from each line, so that a measurement such as 50.5 is not found by chance
    // among the digits of a time. A line of 24 characters or fewer is kept whole. If the head of
    // the log lines changes its length, the number has to follow.
    std::istringstream lines(Log());
    std::string all, line;
    while (std::getline(lines, line)) all += (line.size() > 24 ? line.substr(24) : line) + "\n";
    return all;
  }
  // One text cell per row of a query on game.db ("" for null).
  std::vector<std::string> Query(const std::string& sql) const {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    // Opening read-only keeps the check from creating a missing game.db and then reporting on its
    // own empty file. SQLite hands back a handle even when opening fails, so it is closed here
    // too. The marker row cannot be mistaken for an empty result.
    if (sqlite3_open_v2((data / "game.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      return {"<no database>"};
    }
    sqlite3_stmt* s = nullptr;
    // A statement that does not prepare gives no rows, just like an empty table. A test that must
    // know the table exists asks sqlite_master or counts rows, where "0" differs from no row at
    // all.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW) {
        // SQLite turns numbers into text here, so a stored height of 50.5 comes back as "50.5".
        // The pointer is valid only until the next step, and emplace_back copies the text before
        // that.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        rows.emplace_back(t ? t : "");
      }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
  }
  // Changes the database between runs, as another program could. Results are not checked, so a
  // mistyped statement shows up only in a later expectation. Unlike Query, it opens for writing
  // and creates game.db when there is none.
  void Sql(const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open((data / "game.db").c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  // The catalogue and the per-child tables, to see that nothing else changed.
  std::string Catalogue() const {
    // Joins four row counts, each followed by a comma. "116,12,4,0," means 116 milestones, 12
    // timeline rows, 4 categories and no milestone marked for a child. Since only counts are
    // compared, a changed value inside a row does not show; a change in the shipped catalogue
    // means updating this text in several tests.
    std::string all;
    for (const char* q : {"SELECT count(*) FROM dev_milestones", "SELECT count(*) FROM timeline",
                          "SELECT count(*) FROM dev_categories", "SELECT count(*) FROM baby_milestones"})
      for (const auto& r : Query(q)) all += r + ",";
    return all;
  }
  std::set<std::string> Files() const {
    // Lists only the top level of the data folder, and folders count as names too. The tests need
    // this because files moved aside get a name with a time in it, which they match by its
    // beginning.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(data)) names.insert(e.path().filename().string());
    return names;
  }
};

// Needed only until the disclaimer has been accepted. The acceptance is kept in prefs.json, so
// later runs on the same folder begin with the wait alone; tapping #disclaimer-ok again would look
// for a button that is no longer there.
const std::string kStart = "wait 2.2\ntap #disclaimer-ok\nframes 2\n";

// The add-child form filled in and saved.
std::string AddChild(const std::string& name, const std::string& height = "50.5", const std::string& weight = "3.4",
                     const std::string& birth = "2026-01-06") {
  // The arguments are pasted into the script as they are, so a caller supplies the quotes:
  // AddChild("\"Ana\"") yields the line type "Ana". Text containing a quote or a backslash must
  // already be escaped for the script.
  std::string s = "tap #add-child\nframes 2\ntap #child-name\ntype " + name + "\ntap #child-birth-date\nframes 2\n";
  // An empty birth skips the pick and leaves the date the form proposes. The default, 2026-01-06,
  // makes the child 68 days old on the fixed today: 25 days left in January, 28 in February and 15
  // in March.
  if (!birth.empty()) s += "pick-date " + birth + "\n";
  return s + "tap #child-height\ntype " + height + "\ntap #child-weight\ntype " + weight +
         "\ntap #child-save\nframes 3\n";
}

// What a name typed into the form becomes, shown in the list and stored.
TEST(HostileInput, NamesAreStoredAsTypedOrCleanedAndShownAsStored) {
  // One letter with 40 combining accents of two bytes each: 41 characters but 81 bytes. It has to
  // be stored whole, which shows that the limit of 60 is not counted in bytes.
  std::string stacked = "a";
  for (int i = 0; i < 40; ++i) stacked += "\xCC\x81";
  const std::string sixty(60, 'x');
  // Control characters, tabs, line separators and stray bytes are dropped, and an encoded
  // surrogate becomes U+FFFD. Direction marks and joiners stay beside other text, but a name of
  // only those or of blanks is refused. Some literals are split because a hex escape would swallow
  // a following letter such as A or a as another digit. The NUL case gives its length, 5, because
  // the text would otherwise end at the NUL.
  struct Case {
    const char* what;
    std::string typed;   // script argument, quoted
    std::string stored;  // "" when nothing may be stored
  } cases[] = {
      {"plain", "\"Ana\"", "Ana"},
      {"diacritics and punctuation", "\"Ștefan-Luca O'Brien\"", "Ștefan-Luca O'Brien"},
      {"emoji", "\"Ana \xF0\x9F\x91\xB6\"", "Ana \xF0\x9F\x91\xB6"},
      {"right to left", "\"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D\"", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
      {"bidi override",
       "\"\xE2\x80\xAE"
       "Ana\"",
       "\xE2\x80\xAE"
       "Ana"},
      {"stacked marks", "\"" + stacked + "\"", stacked},
      {"SQL in a name", "\"Robert'); DROP TABLE baby_data;--\"", "Robert'); DROP TABLE baby_data;--"},
      {"quotes and backslash", "\"say \\\"hi\\\" \\\\ ok\"", "say \"hi\" \\ ok"},
      {"over the limit", "\"" + sixty + "yyyyyyyyyy\"", sixty},
      {"lone surrogate",
       "\"An\xED\xA0\x80"
       "a\"",
       "An\xEF\xBF\xBD"
       "a"},
      {"control characters",
       "\"A\x1B"
       "n\xC2\x85"
       "a\x7F\"",
       "Ana"},
      {"percent and format signs", "\"%s%n%x {0}\"", "%s%n%x {0}"},
      {"other scripts", "\"Zoë 李小龙 हिन्दी مرحبا\"", "Zoë 李小龙 हिन्दी مرحبا"},
      {"joined emoji", "\"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\"",
       "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"},
      {"cedilla and comma forms", "\"Şerban Ștefan\"", "Şerban Ștefan"},
      {"zero-width space",
       "\"A\xE2\x80\x8B"
       "B\"",
       "A\xE2\x80\x8B"
       "B"},
      {"tab", "\"A\tB\"", "AB"},
      {"line separators",
       "\"A\xE2\x80\xA8"
       "B\xE2\x80\xA9\"",
       "AB"},
      {"stray bytes",
       "\"A\xFF\xC0"
       "B\"",
       "AB"},
      {"HTML", "\"<b>Ana</b>&amp;\"", "<b>Ana</b>&amp;"},
      {"empty", "\"\"", ""},
      {"only spaces", "\"   \"", ""},
      {"only other spaces", "\"\xC2\xA0\xE3\x80\x80\"", ""},
      {"only zero-width joiners", "\"\xE2\x80\x8D\xE2\x80\x8D\"", ""},
      {"only a byte-order mark", "\"\xEF\xBB\xBF\"", ""},
      {"only direction marks", "\"\xE2\x80\x8E\xE2\x80\xAE\xE2\x81\xA9\"", ""},
      {"spaces around", "\" Ana \"", " Ana "},
      {"ten thousand characters", "\"" + std::string(10000, 'a') + "\"", std::string(60, 'a')},
      {"NUL byte", std::string("\"A\0B\"", 5), "AB"},
      {"bidi isolates",
       "\"\xE2\x81\xA7"
       "Ana\xE2\x81\xA9\"",
       "\xE2\x81\xA7"
       "Ana\xE2\x81\xA9"},
      {"combining marks alone", "\"\xCC\x81\xCC\x81\"", "\xCC\x81\xCC\x81"},
  };
  for (const auto& c : cases) {
    // A fresh folder for each case, so the child is always #child-row-0 and the database holds at
    // most one name.
    App app;
    std::string script = kStart + AddChild(c.typed);
    // A refused name must leave the form open and the list without a row. An accepted one must
    // close the form and show exactly the text that is stored, not the text that was typed.
    if (c.stored.empty())
      script += "expect #add-child-panel\nexpect-not #child-row-0\n";
    else
      script += "expect-not #add-child-panel\nexpect #child-row-0\nexpect " + [&] {
        std::string q = "\"";
        for (char ch : c.stored) q += (ch == '"' || ch == '\\') ? std::string("\\") + ch : std::string(1, ch);
        return q + "\"";
      }() + "\n";
    EXPECT_EQ(app.Run(script), 0) << c.what << ": " << app.err;
    const auto names = app.Query("SELECT baby_name FROM baby_data");
    if (c.stored.empty()) {
      EXPECT_TRUE(names.empty()) << c.what;
    } else {
      EXPECT_EQ(names, std::vector<std::string>{c.stored}) << c.what;
      // Saving a child also writes its first height measurement, so one child must come with
      // exactly one Height row.
      EXPECT_EQ(app.Query("SELECT count(*) FROM Height"), std::vector<std::string>{"1"}) << c.what;
    }
    // Asked separately because Query returns no rows both for an empty baby_data and for one that
    // is gone. For the name containing DROP TABLE, and for the refused names, that difference
    // matters.
    EXPECT_EQ(app.Query("SELECT count(*) FROM sqlite_master WHERE name = 'baby_data'"), std::vector<std::string>{"1"});
    EXPECT_EQ(app.Catalogue(), "116,12,4,0,") << c.what << ": the catalogue is untouched";
    // Names of one or two bytes, such as AB, could turn up in ordinary log text by chance, and an
    // empty string is found in any text. Only longer ones are searched for.
    if (c.stored.size() > 2) {
      EXPECT_EQ(app.LogMessages().find(c.stored), std::string::npos) << c.what << ": a name in the log";
    }
  }
}

// Heights and weights as typed: stored in metric, asked about first when far outside what a
// newborn measures, or refused with nothing stored; whatever is stored, the growth screen opens
// in a bounded time.
TEST(HostileInput, MeasurementsAreStoredOrRefusedAndTheChartsStayBounded) {
  // kStored is saved at once, kAsked is saved after the question is answered with #plausible-keep,
  // and kRefused leaves the form open with nothing written.
  enum Outcome { kStored, kAsked, kRefused };
  // The field keeps digits, the first decimal mark and a leading minus, and drops the rest. So
  // "5e0" becomes 50, "0x32" becomes 032 and thus 32, and "1,000.5" becomes 1.0005 because the
  // comma already was the mark. Both comma and point work as the mark in either locale. What
  // remains must be a number above zero.
  struct Case {
    const char* what;
    const char* height;
    const char* weight;
    Outcome outcome;
    // Values pass through single precision, where neighbours near a hundred million lie 8 apart,
    // so 99999999 is stored as 100000000.0. A number of 42 nines exceeds what that type can hold
    // and is refused. Refused cases have nullptr here.
    const char* stored;      // the height as stored
    const char* flags = "";  // another locale
  } cases[] = {
      {"plain", "\"50.5\"", "\"3.4\"", kStored, "50.5"},
      {"comma mark", "\"50,5\"", "\"3,4\"", kStored, "50.5"},
      {"plus sign dropped", "\"+50\"", "\"3\"", kStored, "50.0"},
      {"blanks dropped", "\" 50 \"", "\"3\"", kStored, "50.0"},
      {"trailing mark", "\"50.\"", "\"3\"", kStored, "50.0"},
      {"leading zeros", "\"0050.50\"", "\"3\"", kStored, "50.5"},
      {"exponent letters dropped", "\"5e0\"", "\"3\"", kStored, "50.0"},
      {"second mark refused", "\"50,2,3\"", "\"3\"", kStored, "50.23"},
      {"small", "\"7.5\"", "\"3\"", kAsked, "7.5"},
      {"leading mark", "\".5\"", "\"3\"", kAsked, "0.5"},
      {"tiny", "\"0.0001\"", "\"3\"", kAsked, "0.0001"},
      {"eight digits", "\"99999999\"", "\"3\"", kAsked, "100000000.0"},
      {"38 digits", "\"99999999999999999999999999999999999999\"", "\"3\"", kAsked, "1.0e+38"},
      {"huge weight", "\"50\"", "\"99999999\"", kAsked, "50.0"},
      {"zero", "\"0\"", "\"3\"", kRefused, nullptr},
      {"negative", "\"-3\"", "\"3\"", kRefused, nullptr},
      {"minus zero", "\"-0\"", "\"3\"", kRefused, nullptr},
      {"beyond float", "\"999999999999999999999999999999999999999999\"", "\"3\"", kRefused, nullptr},
      {"mark alone", "\".\"", "\"3\"", kRefused, nullptr},
      {"minus alone", "\"-\"", "\"3\"", kRefused, nullptr},
      {"letters", "\"abc\"", "\"3\"", kRefused, nullptr},
      {"empty", "\"\"", "\"3\"", kRefused, nullptr},
      {"weight not a number", "\"50\"", "\"x\"", kRefused, nullptr},
      {"huge exponent", "\"1e308\"", "\"3\"", kAsked, "1308.0"},
      {"tiny exponent", "\"1e-5\"", "\"3\"", kAsked, "15.0"},
      {"NaN", "\"NaN\"", "\"3\"", kRefused, nullptr},
      {"inf", "\"inf\"", "\"3\"", kRefused, nullptr},
      {"minus Infinity", "\"-Infinity\"", "\"3\"", kRefused, nullptr},
      {"thousands separator", "\"1,000.5\"", "\"3\"", kAsked, "1.0005"},
      {"blank between thousands", "\"1 000\"", "\"3\"", kAsked, "1000.0"},
      {"hexadecimal", "\"0x32\"", "\"3\"", kAsked, "32.0"},
      {"Arabic-Indic digits", "\"\xD9\xA5\xD9\xA0\"", "\"3\"", kRefused, nullptr},
      {"full-width digits", "\"\xEF\xBC\x95\xEF\xBC\x90\"", "\"3\"", kRefused, nullptr},
      {"minus zero with decimals", "\"-0.0\"", "\"3\"", kRefused, nullptr},
      {"plus and minus", "\"+-50\"", "\"3\"", kRefused, nullptr},
      {"trailing minus dropped", "\"50-\"", "\"3\"", kStored, "50.0"},
      {"Romanian decimal comma", "\"50,5\"", "\"3,4\"", kStored, "50.5", "--locale ro_RO"},
      {"Romanian thousands dot", "\"1.000,5\"", "\"3,4\"", kAsked, "1.0005", "--locale ro_RO"},
      {"decimal point in Romanian", "\"50.5\"", "\"3.4\"", kStored, "50.5", "--locale ro_RO"},
  };
  // Without the WHO tables only the fixed limits ask, so a value those allow is stored at once.
  const bool who = fs::exists(fs::path(PEBBLORY_TEST_ASSET_DIR) / "who" / "lenanthro.txt");
  for (const auto& c : cases) {
    App app;
    // The birth date is the fixed today, so the measurements are judged as those of a newborn.
    std::string script = kStart + AddChild("\"Ana\"", c.height, c.weight, "2026-03-15");
    const double height = c.stored ? std::strtod(c.stored, nullptr) : 0.0;
    // Takes off the script quotes and turns a decimal comma into a point, so that "3,4" is read as
    // 3.4; strtod would stop at the comma and give 3. Text that is no number gives 0, which does
    // no harm because the result is used only for kAsked cases.
    std::string weightTyped = std::string(c.weight).substr(1, std::strlen(c.weight) - 2);
    std::replace(weightTyped.begin(), weightTyped.end(), ',', '.');
    const double weight = std::strtod(weightTyped.c_str(), nullptr);
    // Repeats the program's fixed limits from the shared constants, so a change of those limits
    // carries over to the test by itself.
    const bool fixedLimitsAsk = height < Plausibility::kFewestCm || height > Plausibility::kMostCm ||
                                weight < Plausibility::kFewestKg || weight > Plausibility::kMostKg;
    // When the WHO tables are absent and the value lies within the fixed limits, a kAsked case is
    // saved without a question. Tapping a panel that never opened would then fail the script, so
    // these lines are left out.
    if (c.outcome == kAsked && (who || fixedLimitsAsk))
      script += "expect #plausible-panel\ntap #plausible-keep\nframes 3\n";
    if (c.outcome == kRefused)
      script += "expect #add-child-panel\nexpect-not #child-row-0\n";
    else
      script +=
          "expect #child-row-0\ntap #child-row-0\nframes 3\ntap #open-growth\nframes 5\nexpect #growth\n"
          "expect #height-chart\n";
    // The time limit inside Run is what bounds the growth screen here: a chart that tried to draw
    // a step for each unit up to 1.0e+38 would be stopped and give a code other than 0.
    EXPECT_EQ(app.Run(script, c.flags), 0) << c.what << ": " << app.err;
    const auto heights = app.Query("SELECT height FROM baby_data");
    if (c.stored) {
      // Has to be an ASSERT, since the next line reads heights[0] and an empty result would be
      // read out of bounds.
      ASSERT_EQ(heights.size(), 1u) << c.what;
      // Compared as numbers, so that the way a large value is written, such as 1.0e+38, does not
      // decide the result.
      EXPECT_EQ(std::stod(heights[0]), std::stod(c.stored)) << c.what;
      EXPECT_EQ(app.Query("SELECT count(*) FROM Height"), std::vector<std::string>{"1"}) << c.what;
      EXPECT_EQ(app.LogMessages().find(c.stored), std::string::npos) << c.what << ": a measurement in the log";
    } else {
      EXPECT_TRUE(heights.empty()) << c.what;
      // A refused form must not leave a measurement behind without its child. The text "0" also
      // shows that the table itself is there.
      EXPECT_EQ(app.Query("SELECT count(*) FROM Height"), std::vector<std::string>{"0"}) << c.what;
    }
  }
}

// Birth dates at the edges, and what a stored row holds where a number or id belongs: each
// screen still opens, shows a dash where there is no number, and logs the bad row once.
TEST(HostileInput, StoredValuesOfTheWrongKindShowADashAndCostOnlyTheirRow) {
  struct Case {
    const char* what;
    const char* birth;
    const char* edit;  // SQL run on the stored child between two runs
    // Text expected on the child's overview page; nullptr when the case only asks that the screens
    // open.
    const char* shown;
    // Part of the log line that must occur exactly once; empty when the log is not looked at.
    const char* logged;
  } cases[] = {
      {"born today", "2026-03-15", "", "Month 0", ""},
      {"born long ago", "1900-01-01", "", nullptr, ""},
      {"leap day", "2024-02-29", "", nullptr, ""},
      {"null height", "2026-01-06", "UPDATE baby_data SET height = NULL", "–", ""},
      {"text height", "2026-01-06", "UPDATE baby_data SET height = 'abc'", "–", ""},
      {"huge height", "2026-01-06", "UPDATE baby_data SET height = 1e300", "–", ""},
      {"height beyond 10^7", "2026-01-06", "UPDATE baby_data SET height = 99999999", nullptr, ""},
      {"text birth date", "2026-01-06", "UPDATE baby_data SET birth_date = 'soon'", nullptr, ""},
      {"text category id", "2026-01-06",
       "INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (990, 2, 'x', 'm', "
       "'m')",
       nullptr, "has no usable \"category_id\""},
      {"text milestone id", "2026-01-06",
       "INSERT INTO baby_milestones (dev_milestone, baby, achieved, date_achieved) VALUES ('abc', 1, 1, '01/02/2026')",
       nullptr, "has no usable \"dev_milestone\""},
  };
  for (const auto& c : cases) {
    App app;
    // Measurements a child of that age may have, so that the form does not ask about them.
    const bool older = std::string(c.birth) < "2025";
    // The first run creates an ordinary child through the form. It is an ASSERT because the edit
    // and the second run mean nothing without that child.
    ASSERT_EQ(app.Run(kStart + AddChild("\"Ana\"", older ? "\"87\"" : "\"57\"", older ? "\"12\"" : "\"5\"", c.birth) +
                      "frames 2\nexpect #child-row-0\n"),
              0)
        << c.what << ": " << app.err;
    // Runs while the program is closed, so the odd value is met on loading and does not pass
    // through the form's own checks.
    if (*c.edit) app.Sql(c.edit);
    // The second run goes through overview, growth and milestones in turn, because a bad height
    // shows on the first two and a bad id matters on the last. No disclaimer is tapped, as the
    // first run accepted it.
    std::string script = "wait 2.2\nexpect #child-row-0\ntap #child-row-0\nframes 3\nexpect #overview-name\n";
    if (c.shown) script += std::string("expect \"") + c.shown + "\"\n";
    script += "tap #open-growth\nframes 5\nexpect #height-chart\ntap #growth-back\nframes 3\n";
    script += "tap #open-milestones\nframes 30\nexpect #milestones\n";
    EXPECT_EQ(app.Run(script), 0) << c.what << ": " << app.err;
    if (*c.logged) {
      const std::string log = app.Log();
      // The second search starts one character further on, so any other occurrence is found. If
      // the first search finds nothing, first + 1 wraps round to 0 and the whole log is searched
      // again, which finds nothing either; only the first expectation then fails.
      const size_t first = log.find(c.logged);
      EXPECT_NE(first, std::string::npos) << c.what;
      EXPECT_EQ(log.find(c.logged, first + 1), std::string::npos) << c.what << ": logged once";
    }
    EXPECT_EQ(app.Query("SELECT baby_name FROM baby_data"), std::vector<std::string>{"Ana"}) << c.what;
  }
}

// Dates outside a child's life: the pickers hold them to the days between the birth and
// today, so nothing is ever stored before the birth or after today.
TEST(HostileInput, DatesOutsideTheChildsLifeAreHeldToIt) {
  // Leaves the date picker open with 58 typed as the new height. Each case goes on with its own
  // pick-date line and saves, so the 58 marks the new row among the results.
  const std::string growth =
      "tap #child-row-0\nframes 3\ntap #open-growth\nframes 5\ndrag 360 200 360 1000 0.3\nframes 60\n"
      "tap #measurement-add\nframes 2\ntype \"58\"\ntap #measurement-date\nframes 2\n";
  struct Case {
    const char* what;
    std::string script;  // after a girl born 2026-01-06 was added with 57 cm (day 68, today)
    // Returns age and height joined, with age in days since birth. A pick before the birth is held
    // at day 0 and gives "0:58.0" beside the first "68:57.0". A pick after today is held at day
    // 68, where the 57 already stands, so a single row "68:58.0" remains.
    const char* query;
    std::vector<std::string> stored;
  } cases[] = {
      {"born in the future", "", "SELECT birth_date FROM baby_data", {"03/15/2026"}},
      {"measured before the birth",
       growth + "pick-date 2025-12-01\nframes 2\ntap #measurement-save\nframes 3\n",
       "SELECT age || ':' || height FROM Height ORDER BY age",
       {"0:58.0", "68:57.0"}},
      {"measured in the year 1900",
       growth + "pick-date 1900-01-01\nframes 2\ntap #measurement-save\nframes 3\n",
       "SELECT age || ':' || height FROM Height ORDER BY age",
       {"0:58.0", "68:57.0"}},
      {"measured in the future, said to replace today's",
       growth + "pick-date 2027-06-01\nframes 2\nexpect \"" +
           "This day already has a measurement; saving replaces it.\"\ntap #measurement-save\nframes 3\n",
       "SELECT age || ':' || height FROM Height ORDER BY age",
       {"68:58.0"}},
  };
  for (const auto& c : cases) {
    App app;
    // Chosen by the text of the label, so renaming that case changes what it does. Its birth date
    // is held to today, which makes the child a newborn and calls for 50 cm and 3 kg; the other
    // cases need values fitting 68 days.
    const bool future = std::string(c.what) == "born in the future";
    // The last line of the script requires the measurement editor to be closed, so a save that was
    // quietly refused cannot pass as a date held to the range.
    ASSERT_EQ(app.Run(kStart +
                      AddChild("\"Ana\"", future ? "\"50\"" : "\"57\"", future ? "\"3\"" : "\"5\"",
                               future ? "2027-01-01" : "2026-01-06") +
                      "expect #child-row-0\n" + c.script + "expect-not #measurement-editor\n"),
              0)
        << c.what << ": " << app.err;
    EXPECT_EQ(app.Query(c.query), c.stored) << c.what;
    EXPECT_EQ(app.Catalogue(), "116,12,4,0,") << c.what;
  }
}

// Other things found where the data file belongs, and damaged or unusual files beside it
// and among the assets: said, kept, and the rest of the app working.
TEST(HostileInput, UnusualFilesAreSaidAndKept) {
  // The program's sentence ends with the path of the file. The cases write that path as
  // DATA/game.db, and the loop below puts in the real folder once it is known.
  const std::string notOurs =
      "Your data could not be opened. The data file is not a Pebblory file. The file was left "
      "untouched: ";
  struct Case {
    const char* what;
    // Runs after the assets have been copied and before the script, so it may change anything in
    // the data folder and in assets.
    std::function<void(App&)> make;
    std::string script;
    std::function<void(App&, const std::string& what)> check;
  } cases[] = {
      {"a folder where the data file belongs", [](App& a) { fs::create_directories(a.data / "game.db" / "inside"); },
       "wait 2.2\ntap #disclaimer-ok\nframes 2\nexpect \"" + notOurs + "DATA/game.db\"\ntap #start-empty\nframes 3\n" +
           AddChild("\"Ana\"") + "expect #child-row-0\n",
       [](App& a, const std::string& what) {
         // Counts entries whose name begins with game.db.damaged-; rfind with position 0 compares
         // only the start of the name. Finding "inside" in it shows that the folder was moved with
         // its content and not replaced by an empty one.
         int aside = 0;
         for (const auto& name : a.Files())
           if (name.rfind("game.db.damaged-", 0) == 0) aside += fs::exists(a.data / name / "inside");
         EXPECT_EQ(aside, 1) << what;
         EXPECT_EQ(a.Query("SELECT baby_name FROM baby_data"), std::vector<std::string>{"Ana"}) << what;
       }},
      {"a link to /dev/null", [](App& a) { fs::create_symlink("/dev/null", a.data / "game.db"); },
       "wait 2.2\ntap #disclaimer-ok\nframes 2\nexpect \"" + notOurs + "DATA/game.db\"\ntap #start-empty\nframes 3\n" +
           AddChild("\"Ana\"") + "expect #child-row-0\n",
       [](App& a, const std::string& what) {
         // The link has to be moved, not the device it points to. With enough rights, renaming or
         // deleting the target would damage the machine running the test.
         EXPECT_TRUE(fs::is_character_file("/dev/null")) << what;
         int aside = 0;
         for (const auto& name : a.Files())
           if (name.rfind("game.db.damaged-", 0) == 0) aside += fs::read_symlink(a.data / name) == "/dev/null";
         EXPECT_EQ(aside, 1) << what;
         EXPECT_EQ(a.Query("SELECT baby_name FROM baby_data"), std::vector<std::string>{"Ana"}) << what;
       }},
      {"a folder where the data file belongs, beside that file's journal",
       [](App& a) {
         // A transaction cut short leaves its journal; then a folder takes the file's place,
         // so nothing can play the journal back.
         a.Run(kStart);
         // The child process exits through _exit without closing the database, since closing would
         // roll the change back and remove the journal. A cache of one page makes SQLite write
         // changed pages to the file before any commit, so the journal on disk holds the old
         // content needed to undo them.
         const pid_t pid = ::fork();
         if (pid == 0) {
           sqlite3* db = nullptr;
           sqlite3_open((a.data / "game.db").c_str(), &db);
           sqlite3_exec(
               db, "PRAGMA cache_size = 1; BEGIN; DELETE FROM dev_milestones; UPDATE timeline SET _id = _id + 1000;",
               nullptr, nullptr, nullptr);
           ::_exit(0);
         }
         ::waitpid(pid, nullptr, 0);
         fs::remove(a.data / "game.db");
         fs::create_directories(a.data / "game.db");
       },
       "wait 2.2\ntap #start-empty\nframes 3\n" + AddChild("\"Ana\"") + "expect #child-row-0\n",
       [](App& a, const std::string& what) {
         // SQLite looks for a journal by the database's name plus "-journal". Left in place, the
         // old one would count as belonging to the new game.db and its pages could be written into
         // it.
         EXPECT_FALSE(fs::exists(a.data / "game.db-journal")) << what << ": the journal went with its file";
         int journals = 0;
         // The size is tested first because size() - 8 would wrap to a huge position for a short
         // name and substr would throw. Exactly one journal may remain, now under another name,
         // which shows it was moved and not deleted.
         for (const auto& name : a.Files()) journals += name.size() > 8 && name.substr(name.size() - 8) == "-journal";
         EXPECT_EQ(journals, 1) << what;
         EXPECT_EQ(a.Query("PRAGMA integrity_check"), std::vector<std::string>{"ok"}) << what;
         EXPECT_EQ(a.Catalogue(), "116,12,4,0,") << what << ": nothing of the old journal played into the new file";
       }},
      {"a file of a newer version",
       [](App& a) {
         // A normal run builds a complete database with one child; afterwards only the version
         // number is raised, so the tables are still the ones the program knows.
         a.Run(kStart + AddChild("\"Ana\""));
         a.Sql("PRAGMA user_version = 999");
       },
       "wait 2.2\nexpect \"Ana\"\n" + AddChild("\"Ion\"") + "expect #child-row-1\n",
       [](App& a, const std::string& what) {
         // Writing its own lower number would make the newer program believe the file is older
         // than it is. The second child must still be saved, so the file is used and not merely
         // shown.
         EXPECT_EQ(a.Query("PRAGMA user_version"), std::vector<std::string>{"999"}) << what << ": left as it was";
         EXPECT_EQ(a.Query("SELECT count(*) FROM baby_data"), std::vector<std::string>{"2"}) << what;
       }},
      {"preferences with a key twice",
       [](App& a) {
         // The last value counts: options_metric is 1 first and 0 at the end, and the form must
         // ask in inches. A reader that kept the first value would show centimetres.
         WriteFile(a.data / "prefs.json", "{\"options_metric\": 1, \"showedDisclaimer\": 1, \"options_metric\": 0}");
       },
       "wait 2.2\nexpect-not #disclaimer-ok\ntap #add-child\nframes 2\nexpect \"Height today (in)\"\n",
       [](App& a, const std::string& what) { EXPECT_FALSE(fs::exists(a.data / "prefs.json.bad")) << what; }},
      {"preferences nested a hundred thousand deep",
       [](App& a) {
         // The text is still well-formed JSON, so the file must not be set aside. A reader that
         // calls itself for each level could run out of stack at 100000 of them. Only the key
         // "deep" is passed over, and the settings around it still apply.
         WriteFile(a.data / "prefs.json", "{\"options_metric\": 0, \"showedDisclaimer\": 1, \"deep\": " +
                                              std::string(100000, '[') + std::string(100000, ']') + "}");
       },
       "wait 2.2\nexpect-not #disclaimer-ok\ntap #add-child\nframes 2\nexpect \"Height today (in)\"\n",
       [](App& a, const std::string& what) {
         EXPECT_FALSE(fs::exists(a.data / "prefs.json.bad")) << what;
         EXPECT_NE(a.Log().find("\"deep\" holds array"), std::string::npos) << what;
       }},
      {"a language file starting with a byte-order mark",
       [](App& a) {
         const fs::path en = a.assets / "Languages" / "values.txt";
         std::string text = Read(en);
         // Cuts out the emptyTitle line with its line end and puts it first, right after the three
         // bytes of the mark. If the mark were read as part of the key, "No children yet" would
         // not appear. The line is removed from its old place because a key that occurs twice is
         // reported.
         const size_t at = text.find("emptyTitle=");
         const size_t end = text.find('\n', at);
         const std::string line = text.substr(at, end - at + 1);
         text.erase(at, line.size());
         WriteFile(en, "\xEF\xBB\xBF" + line + text);
       },
       "wait 2.2\ntap #disclaimer-ok\nframes 2\nexpect \"No children yet\"\n",
       [](App& a, const std::string& what) {
         EXPECT_EQ(a.Log().find("Languages/values.txt line"), std::string::npos) << what << ": no line refused";
       }},
      {"a language file with Windows line ends",
       [](App& a) {
         const fs::path en = a.assets / "Languages" / "values.txt";
         std::string crlf;
         // Rewrites each line end as carriage return plus line feed. A carriage return left at the
         // end of a value would make the shown text differ from the expected one.
         for (char ch : Read(en)) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
         WriteFile(en, crlf);
       },
       "wait 2.2\ntap #disclaimer-ok\nframes 2\nexpect \"No children yet\"\ntap #add-child\nframes 2\n"
       "expect \"Height today (cm)\"\n",
       [](App&, const std::string&) {}},
      {"a WHO table cut in half",
       [](App& a) {
         // The table is optional among the assets, so both this step and the check on the log
         // apply only when it is there. The chart must open either way.
         const fs::path who = a.assets / "who" / "lenanthro.txt";
         if (fs::exists(who)) WriteFile(who, Read(who).substr(0, fs::file_size(who) / 2));
       },
       kStart + AddChild("\"Ana\"") + "tap #child-row-0\nframes 3\ntap #open-growth\nframes 5\nexpect #height-chart\n",
       [](App& a, const std::string& what) {
         if (fs::exists(a.assets / "who" / "lenanthro.txt")) {
           EXPECT_NE(a.Log().find("damaged (who/lenanthro.txt: line"), std::string::npos) << what;
         }
         EXPECT_EQ(a.Query("SELECT baby_name FROM baby_data"), std::vector<std::string>{"Ana"}) << what;
       }},
  };
  for (const auto& c : cases) {
    App app;
    // Copied for every case before make runs, because several cases rewrite language files or
    // tables that all other tests read.
    fs::copy(app.assets, app.root / "assets", fs::copy_options::recursive);
    app.assets = app.root / "assets";
    c.make(app);
    std::string script = c.script;
    // Replaces each DATA/ with the real folder, whose name exists only now. The search starts from
    // the beginning every time, so the inserted path must not itself contain DATA/, or the loop
    // would not end.
    for (size_t at; (at = script.find("DATA/")) != std::string::npos;) script.replace(at, 5, app.data.string() + "/");
    EXPECT_EQ(app.Run(script), 0) << c.what << ": " << app.err;
    c.check(app, c.what);
  }
}

// Files in the data folder that are not what they should be: each is named for what is wrong,
// kept as it is, and never lost.
TEST(HostileInput, DamagedFilesAreSaidKeptAndMovedAsideOnlyOnRequest) {
  std::string sqliteHeader;
  {
    App real;
    real.Run(kStart);
    // The first 1000 bytes of a genuine database: it begins as SQLite files do but breaks off
    // early. This must be reported as damaged, whereas an empty file is reported as not being a
    // Pebblory file.
    sqliteHeader = Read(real.data / "game.db").substr(0, 1000);
  }
  std::string otherApp;
  {
    App other;
    sqlite3* db = nullptr;
    sqlite3_open((other.data / "x.db").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('mine')", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    otherApp = Read(other.data / "x.db");
  }
  struct Case {
    const char* what;
    std::string db;
    const char* shown;
  } cases[] = {
      {"garbage", std::string(5000, 'x'),
       "Your data could not be opened. The data file is damaged. The file was left untouched: "},
      {"cut short", sqliteHeader,
       "Your data could not be opened. The data file is damaged. The file was left untouched: "},
      {"empty file", "",
       "Your data could not be opened. The data file is not a Pebblory file. The file was left "
       "untouched: "},
  };
  for (const auto& c : cases) {
    App app;
    WriteFile(app.data / "game.db", c.db);
    const std::string shown = std::string(c.shown) + (app.data / "game.db").string();
    // The form for adding a child must be out of reach while the data cannot be opened, since
    // there is nowhere to save it. No restore button is expected because this folder has no
    // backups yet.
    const std::string script = kStart + "expect #data-unusable-text\nexpect \"" + shown +
                               "\"\nexpect-not #add-child\nexpect #start-empty\nexpect-not #restore-backup\n";
    EXPECT_EQ(app.Run(script), 0) << c.what << ": " << app.err;
    // Checked between the two runs, because merely opening and reporting must not write a byte.
    // Only the tap on #start-empty in the next run may move the file.
    EXPECT_EQ(Read(app.data / "game.db"), c.db) << c.what << ": untouched";
    // Asked to start with empty data: the file moves aside, the app works on fresh data.
    EXPECT_EQ(app.Run("wait 2.2\ntap #start-empty\nframes 3\nexpect #children-empty\n" + AddChild("\"Ana\"") +
                      "expect #child-row-0\n"),
              0)
        << c.what << ": " << app.err;
    // Counts only files whose content equals what was written, so a file moved aside but altered
    // would fail as well.
    int aside = 0;
    for (const auto& name : app.Files())
      if (name.rfind("game.db.damaged-", 0) == 0) aside += Read(app.data / name) == c.db;
    EXPECT_EQ(aside, 1) << c.what << ": moved aside, never deleted";
    EXPECT_EQ(app.Query("SELECT baby_name FROM baby_data"), std::vector<std::string>{"Ana"}) << c.what;
  }

  // Preferences: a file that is not JSON is moved aside; a wrong-typed key costs itself only.
  struct Prefs {
    const char* what;
    const char* json;
    // True when the whole file is unreadable and its settings are lost, so the disclaimer comes
    // back. False when only one value is unusable: 99999999999, for instance, is above 2147483647,
    // the largest signed 32-bit number, yet the neighbouring keys still count.
    bool movedAside;
  } prefs[] = {
      {"not JSON", "{\"options_metric\": 0,", true},
      {"wrong-typed key", "{\"options_metric\": 0, \"showedDisclaimer\": 1, \"loadId\": true}", false},
      {"number over 32 bits", "{\"options_metric\": 0, \"showedDisclaimer\": 1, \"loadId\": 99999999999}", false},
  };
  for (const auto& p : prefs) {
    App app;
    WriteFile(app.data / "prefs.json", p.json);
    // Kept: no disclaimer again, inches in the form.
    const std::string script = p.movedAside ? "wait 2.2\nexpect #disclaimer-ok\n"
                                            : "wait 2.2\nexpect-not #disclaimer-ok\ntap #add-child\nframes 2\n"
                                              "expect \"Height today (in)\"\n";
    EXPECT_EQ(app.Run(script), 0) << p.what << ": " << app.err;
    EXPECT_EQ(fs::exists(app.data / "prefs.json.bad"), p.movedAside) << p.what;
    if (p.movedAside) {
      // The file set aside must hold the very bytes that were there, so that its owner can still
      // repair it by hand.
      EXPECT_EQ(Read(app.data / "prefs.json.bad"), p.json);
    }
    // Both kinds of trouble must leave a line in the log, including the case where the screen
    // shows nothing unusual.
    EXPECT_NE(app.Log().find("Preferences in"), std::string::npos) << p.what;
  }

  // A damaged language table and WHO table, in a copy of the assets.
  App app;
  fs::copy(app.assets, app.root / "assets", fs::copy_options::recursive);
  app.assets = app.root / "assets";
  const fs::path ro = app.assets / "Languages" / "values_ro.txt";
  WriteFile(ro, "dataUnusable=\xFF\xFE\n" + Read(ro) + "appName=twice\n");
  if (fs::exists(app.assets / "who" / "lenanthro.txt"))
    WriteFile(app.assets / "who" / "lenanthro.txt", "sex\tage\n1\tx\n");
  // Run in Romanian so that the damaged table is the one in use. The program has to reach the
  // growth screen even though its language file and its WHO table are both faulty.
  EXPECT_EQ(app.Run(kStart + AddChild("\"Ana\"") +
                        "expect #child-row-0\ntap #child-row-0\nframes 3\n"
                        "tap #open-growth\nframes 5\nexpect #growth\n",
                    "--lang ro"),
            0)
      << app.err;
  const std::string log = app.Log();
  EXPECT_NE(log.find("Languages/values_ro.txt line 1"), std::string::npos);
  EXPECT_NE(log.find("occurs a second time"), std::string::npos);
  if (fs::exists(app.assets / "who" / "lenanthro.txt")) {
    EXPECT_NE(log.find("damaged (who/lenanthro.txt"), std::string::npos);
  }
}

// Data that cannot be opened, with backups in the folder: a backup that cannot be read is
// refused and changes nothing; a good one takes the file's place, and the file is moved aside
// as it was, never deleted nor kept as a backup.
TEST(HostileInput, DataThatCannotBeOpenedGivesWayToABackup) {
  App app;
  // The backup is made through the settings panel, so it is a genuine one and holds Ana. It goes
  // to documents/Pebblory under root because Run sets XDG_DOCUMENTS_DIR.
  ASSERT_EQ(app.Run(kStart + AddChild("\"Ana\"") + "tap #settings\nframes 2\ntap #backup\nframes 2\n"), 0) << app.err;
  const fs::path backups = app.root / "documents" / "Pebblory";
  ASSERT_EQ(std::distance(fs::directory_iterator(backups), fs::directory_iterator()), 1);
  // The name carries an older date than the genuine backup, so the unreadable one is listed
  // second, as #backup-row-1, and the good one stays #backup-row-0. The two runs below depend on
  // that order.
  WriteFile(backups / "pebblory-backup-2020-01-01-000000.db", "not a database");
  const std::string damaged(5000, 'x');
  WriteFile(app.data / "game.db", damaged);
  EXPECT_EQ(app.Run("wait 2.2\nexpect #data-unusable-text\nexpect #start-empty\ntap #restore-backup\nframes 2\n"
                    "expect #backup-row-1\ntap #backup-row-1\nframes 2\ntap #restore-confirm\nframes 3\n"
                    "expect #data-unusable-text\nexpect #restore-status\nexpect \"This backup cannot be restored; "
                    "nothing was changed.\"\n"),
            0)
      << app.err;
  EXPECT_EQ(Read(app.data / "game.db"), damaged) << "a refused backup changes nothing";
  // The date in the name comes from the fixed --today. A refused restore must not have moved the
  // damaged file aside, because nothing would then stand in its place.
  EXPECT_EQ(app.Files().count("game.db.damaged-20260315-000000"), 0u);
  // The same folder is used again after the refusal, which shows that a failed attempt does not
  // stand in the way of a good one. Adding Ion proves that the restored database can be written
  // to.
  EXPECT_EQ(app.Run("wait 2.2\ntap #restore-backup\nframes 2\ntap #backup-row-0\nframes 2\ntap #restore-confirm\n"
                    "frames 3\nexpect-not #data-unusable-text\nexpect #child-row-0\nexpect \"Ana\"\n" +
                    AddChild("\"Ion\"") + "expect #child-row-1\n"),
            0)
      << app.err;
  int aside = 0;
  for (const auto& name : app.Files())
    if (name.rfind("game.db.damaged-", 0) == 0) aside += Read(app.data / name) == damaged;
  EXPECT_EQ(aside, 1) << "moved aside, never deleted";
  // Ana comes out of the backup and Ion was added afterwards, so the order by _id also shows that
  // numbering goes on from the restored rows.
  EXPECT_EQ(app.Query("SELECT baby_name FROM baby_data ORDER BY _id"), (std::vector<std::string>{"Ana", "Ion"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(backups), fs::directory_iterator()), 2)
      << "the damaged file is not made a backup";
  EXPECT_NE(app.Log().find("the data that could not be opened was moved aside"), std::string::npos);
}

// Where the data lives: read-only, a file instead of a folder, another copy holding it, a
// full disk, and who may read it.
TEST(HostileInput, PermissionsLocksAndAFullDiskAreSaidAndChangeNothing) {
  {
    App app;
    WriteFile(app.root / "a-file", "x");
    // Exit code 2 stands for a data folder that cannot be used, as against 1 for a bad script line
    // and 3 for a folder in use.
    EXPECT_EQ(app.Run(kStart, "", (app.root / "a-file").string()), 2);
    EXPECT_NE(app.err.find("is a file, not a folder"), std::string::npos) << app.err;
    // Counting line ends holds the message to a single line, without further errors following from
    // the first.
    EXPECT_EQ(std::count(app.err.begin(), app.err.end(), '\n'), 1) << app.err;
  }
  {
    App app;
    ASSERT_EQ(app.Run(kStart + AddChild("\"Ana\"")), 0) << app.err;
    const std::string before = Read(app.data / "game.db");
    // The test process takes the lock itself and keeps it until the block ends, so it is held for
    // the whole run. The unchanged bytes show that the program gives up before it touches the
    // database.
    FolderLock other;
    bool busy = false;
    ASSERT_TRUE(other.Take(app.data.string(), busy));
    EXPECT_EQ(app.Run(kStart + AddChild("\"Ion\"")), 3);
    EXPECT_NE(app.err.find("Pebblory is already running with this data folder"), std::string::npos) << app.err;
    EXPECT_EQ(Read(app.data / "game.db"), before);
  }
  {
    // Owner only, and an older folder open to all is tightened.
    App app;
    fs::permissions(app.data, fs::perms(0755));
    ASSERT_EQ(app.Run(kStart + AddChild("\"Ana\"")), 0) << app.err;
    struct stat st {};
    ::stat(app.data.c_str(), &st);
    // The mask removes the bits for the kind of file and leaves the rights: 0700 lets only the
    // owner in, and 0600 below lets only the owner read and write.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    for (const char* f : {"game.db", "prefs.json", "pebblory.log"}) {
      ::stat((app.data / f).c_str(), &st);
      EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
    }
  }
  // Skipping leaves the test function at once, so the cases that need no mounting stand above this
  // line and have already run.
  if (::geteuid() != 0) GTEST_SKIP() << "read-only and full-disk cases need mounting (root)";
  {
    App app;
    ASSERT_EQ(app.Run(kStart + AddChild("\"Ana\"")), 0) << app.err;
    // The read-only run meets a database without this index. It must open it all the same, and the
    // comparison of bytes below shows that the index was not put back.
    app.Sql("DROP INDEX IF EXISTS Height_baby_age");
    const fs::path view = app.root / "ro";
    fs::create_directories(view);
    // Shows the data folder a second time under ro. Linux makes a bind mount read-only through a
    // separate remount, hence two commands. If the second one fails, the first mount still stands,
    // so it is undone before skipping; otherwise removing root would reach through it.
    if (std::system(("mount --bind " + app.data.string() + " " + view.string() + " && mount -o remount,bind,ro " +
                     view.string())
                        .c_str()) != 0) {
      std::system(("umount " + view.string() + " 2>/dev/null").c_str());
      GTEST_SKIP() << "this machine does not allow mounting";
    }
    const std::string before = Read(app.data / "game.db");
    EXPECT_EQ(app.Run("wait 2.2\nexpect #child-row-0\nexpect \"Ana\"\nexpect #data-read-only-text\nexpect-not "
                      "#add-child\n",
                      "", view.string()),
              0)
        << app.err;
    // Done before the App is destroyed, since a folder with something mounted on it cannot be
    // removed.
    std::system(("umount " + view.string()).c_str());
    EXPECT_EQ(Read(app.data / "game.db"), before);
  }
  {
    App app;
    const fs::path disk = app.root / "disk";
    fs::create_directories(disk);
    // A file system of 2 MB in memory can be filled quickly without touching the machine's own
    // disk. The first run happens while there is still room, so that the database exists before
    // space runs out.
    if (std::system(("mount -t tmpfs -o size=2m tmpfs " + disk.string()).c_str()) != 0)
      GTEST_SKIP() << "this machine does not allow a tmpfs mount";
    ASSERT_EQ(app.Run(kStart + AddChild("\"Ana\""), "", disk.string()), 0) << app.err;
    // Fill the disk to the last byte, then save another child.
    std::system(("dd if=/dev/zero of=" + (disk / "filler").string() + " bs=4k 2>/dev/null").c_str());
    // The code is kept and judged only after the unmounting below. An ASSERT here would leave the
    // function with the disk still mounted.
    const int code = app.Run("wait 2.2\n" + AddChild("\"Ion\"") +
                                 "expect #add-child-panel\nexpect #save-error\nexpect \"Could not save: the disk is "
                                 "full. Nothing was changed.\"\n",
                             "", disk.string());
    // Read from the mounted folder directly, because Log() looks in the App's own data folder. It
    // has to happen before the unmounting, which discards everything on a tmpfs.
    const std::string log = Read(disk / "pebblory.log");
    fs::remove(disk / "filler");
    // Points Query at the small disk for the check that follows. The path no longer shows that
    // content once it is unmounted, so the names are fetched first and compared later.
    app.data = disk;
    const auto names = app.Query("SELECT baby_name FROM baby_data");
    std::system(("umount " + disk.string()).c_str());
    EXPECT_EQ(code, 0) << app.err;
    EXPECT_EQ(names, std::vector<std::string>{"Ana"});
    EXPECT_NE(log.find("The new child could not be saved"), std::string::npos);
  }
}

// Every save a person makes, on a full disk and on a database another program holds locked
// (and, for the settings, a data folder that became read-only): said where it happened with
// the reason, the form or panel still open, nothing stored, the details logged.
TEST(HostileInput, EverySaveThatFailsIsSaidWhereItHappened) {
  const std::string growth =
      "tap #child-row-0\nframes 3\ntap #open-growth\nframes 5\ndrag 360 200 360 1000 0.3\nframes 60\n";
  struct Path {
    const char* what;
    std::string steps;  // from the children list to the failed save
    const char* stays;  // the node still shown afterwards
    // Decides both the conditions a path is tried under and what is compared afterwards: the seven
    // saves into game.db, or the three settings in prefs.json.
    bool database;      // stored in game.db (else in prefs.json)
    // Looked for in the log and in the error output together, as a folder that cannot be written
    // to may not take the log line either.
    const char* logged;
  } paths[] = {
      {"add a child", AddChild("\"Ion\""), "#add-child-panel", true, "The new child could not be saved"},
      {"edit a child",
       "tap #child-row-0\nframes 3\ntap #edit-child\nframes 2\ntap #child-name\ntype \" Maria\"\ntap #child-save\n"
       "frames 3\nexpect \"Ana Maria\"\n",
       "#edit-child-panel", true, "Child 1 could not be saved"},
      {"remove a child", "tap #child-row-0-delete\nframes 2\ntap #delete-confirm\nframes 2\n", "#child-row-0", true,
       "could not be removed"},
      {"mark a milestone",
       "tap #child-row-0\nframes 3\ntap #open-milestones\nframes 30\ntap #month-0\nframes 30\ntap #milestone-1\n"
       "frames 2\npick-date 2026-03-01\nframes 2\n",
       "#milestones", true, "Milestone 1 could not be saved"},
      {"add a measurement", growth + "tap #measurement-add\nframes 2\ntype \"52\"\ntap #measurement-save\nframes 3\n",
       "#measurement-editor", true, "The height measurement could not be saved"},
      {"quick entry of the height",
       "tap #child-row-0\nframes 3\ntap #open-growth\nframes 5\ntap #height-edit\nframes 2\ntype \"53\"\n"
       "key Enter\nframes 3\n",
       "#height-input", true, "The height of child 1 could not be saved"},
      {"delete a measurement",
       growth + "tap #measurement-row-0\nframes 2\ntap #measurement-delete\nframes 2\ntap #measurement-delete-confirm\n"
                "frames 3\n",
       "#measurement-editor", true, "could not be saved"},
      {"length unit", "tap #settings\nframes 2\ntap #unit-in\nframes 2\n", "#settings-panel", false,
       "The setting options_metric could not be saved"},
      {"sound", "tap #settings\nframes 2\ntap #sound-on\nframes 2\n", "#settings-panel", false,
       "The setting options_sound could not be saved"},
      {"language", "tap #settings\nframes 2\ntap #lang-ro\nframes 2\nexpect \"Settings\"\n", "#settings-panel", false,
       "The language setting could not be saved"},
  };
  enum Condition { kDiskFull, kLocked, kReadOnly };
  // Pairs each condition with the reason that must appear in the sentence "Could not save: ... .
  // Nothing was changed."
  struct Said {
    Condition condition;
    const char* reason;
  } conditions[] = {{kLocked, "the data is in use by another program"},
                    {kDiskFull, "the disk is full"},
                    {kReadOnly, "your data is read-only"}};
  const bool root = ::geteuid() == 0;
  // With everything available, 20 combinations are tried: 7 saves on locked data, all 10 on a full
  // disk and 3 settings on read-only data. Without root only the 7 locked ones run and 13 are
  // counted as skipped.
  int tried = 0, skipped = 0;
  for (const auto& c : conditions)
    for (const auto& p : paths) {
      if (c.condition == kLocked && !p.database) continue;   // the settings are not in the database
      if (c.condition == kReadOnly && p.database) continue;  // read-only data offers no such save
      if (c.condition != kLocked && !root) {
        ++skipped;
        continue;
      }
      App app;
      fs::path folder = app.data;
      if (c.condition == kDiskFull) {
        folder = app.root / "disk";
        fs::create_directories(folder);
        if (std::system(("mount -t tmpfs -o size=2m tmpfs " + folder.string()).c_str()) != 0) {
          ++skipped;
          continue;
        }
      }
      ASSERT_EQ(app.Run(kStart + AddChild("\"Ana\""), "", folder.string()), 0) << app.err;
      App view;  // reads the folder afterwards
      // A second App used only for its Query and Catalogue, pointed at the folder under test,
      // which may be the mounted disk. app.data stays as it was, and no program is run through
      // view.
      view.data = folder;
      // Joins the counts, the names and the number of heights, for instance "116,12,4,0,Ana,1".
      // Reading element 0 is sound because an aggregate without grouping gives one row even for an
      // empty table.
      const std::string before = view.Catalogue() + view.Query("SELECT group_concat(baby_name) FROM baby_data")[0] +
                                 "," + view.Query("SELECT count(*) FROM Height")[0];
      const std::string prefs = Read(folder / "prefs.json");
      // Stays empty unless the folder is mounted read-only; the run and the unmounting below both
      // go by that.
      fs::path ro;
      sqlite3* lock = nullptr;
      if (c.condition == kDiskFull)
        std::system(("dd if=/dev/zero of=" + (folder / "filler").string() + " bs=4k 2>/dev/null").c_str());
      if (c.condition == kLocked) {
        sqlite3_open((folder / "game.db").c_str(), &lock);
        // Takes SQLite's write lock without changing anything. Other programs can still read, so
        // the app starts and lists Ana, but its save finds the database busy. A plain BEGIN would
        // take no lock until the first statement.
        ASSERT_EQ(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
      }
      if (c.condition == kReadOnly) {
        ro = app.root / "ro";
        fs::create_directories(ro);
        if (std::system(
                ("mount --bind " + folder.string() + " " + ro.string() + " && mount -o remount,bind,ro " + ro.string())
                    .c_str()) != 0) {
          std::system(("umount " + ro.string() + " 2>/dev/null").c_str());
          ++skipped;
          continue;
        }
      }
      // Every path ends with the same three checks: the error node, the sentence with its reason,
      // and the form or panel still open so that what was typed is not lost.
      const int code = app.Run("wait 2.2\n" + p.steps + "expect #save-error\nexpect \"Could not save: " + c.reason +
                                   ". Nothing was changed.\"\nexpect " + p.stays + "\n",
                               "", (ro.empty() ? folder : ro).string());
      if (lock) {
        // The transaction was empty, so rolling it back adds nothing to the comparison. Closing
        // the connection also frees the file before the folder is unmounted or removed.
        sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(lock);
      }
      if (!ro.empty()) std::system(("umount " + ro.string()).c_str());
      // Makes room again on the full disk. Under the other conditions there is no such file, and
      // removing a missing file is not an error.
      fs::remove(folder / "filler");
      const std::string log = Read(folder / "pebblory.log") + app.err;
      const std::string after = view.Catalogue() + view.Query("SELECT group_concat(baby_name) FROM baby_data")[0] +
                                "," + view.Query("SELECT count(*) FROM Height")[0];
      // The last of the readings that must come before the unmounting, because the small disk's
      // content is gone afterwards. The expectations then work on these copies.
      const std::string prefsAfter = Read(folder / "prefs.json");
      if (c.condition == kDiskFull) std::system(("umount " + folder.string()).c_str());
      ++tried;
      EXPECT_EQ(code, 0) << p.what << " / " << c.reason << ": " << app.err;
      EXPECT_EQ(after, before) << p.what << " / " << c.reason << ": nothing stored";
      if (!p.database) {
        // Text equality holds the settings to the values saved before, so a setting that changed
        // on screen but failed to save must not reach the file in part.
        EXPECT_EQ(prefsAfter, prefs) << p.what << " / " << c.reason;
      }
      EXPECT_NE(log.find(p.logged), std::string::npos) << p.what << " / " << c.reason;
    }
  std::printf("failed saves tried: %d, skipped: %d\n", tried, skipped);
  // Marks the whole test as skipped although the locked cases did run; the line printed above
  // tells how many were tried.
  if (skipped) GTEST_SKIP() << skipped << " cases need mounting (root and a tmpfs)";
}

// Hostile script lines and a stop signal: refused with a usage line, or a clean stop.
TEST(HostileInput, ScriptsAndSignalsEndCleanly) {
  // Covers numbers that can be parsed but not used, such as nan, 1e300 or -1, as well as a date
  // that does not exist, too few arguments and an unknown word. Each must end with exit code 1 and
  // name the trouble on the error output.
  struct Case {
    const char* line;
    int code;
    const char* said;
  } cases[] = {
      {"wait 1e300", 1, "usage: wait SECONDS"},
      {"frames 99999999999", 1, "usage: frames N"},
      {"frames -1", 1, "usage: frames N"},
      {"tap \"unterminated", 1, "unterminated"},
      {"shot ../../escape.png", 1, "shot"},
      {"nosuchcommand", 1, "unknown command"},
      {"wait nan", 1, "usage: wait SECONDS"},
      {"wait -1", 1, "usage: wait SECONDS"},
      {"pick-date 2026-02-30", 1, "not a real date"},
      {"drag 1 2 3", 1, "usage: drag"},
      {"wheel 1e40 1 1", 1, "usage: wheel"},
  };
  for (const auto& c : cases) {
    App app;
    EXPECT_EQ(app.Run(std::string(c.line) + "\n"), c.code) << c.line;
    EXPECT_NE(app.err.find(c.said), std::string::npos) << c.line << ": " << app.err;
    EXPECT_FALSE(fs::exists(app.root.parent_path() / "escape.png"));
  }
  // SIGTERM during a long wait: the app stops at the end of the frame and saves.
  App app;
  // Written by hand because Run waits for the program to end and gives no process id. The long
  // wait keeps the script from finishing by itself before the signal is sent.
  WriteFile(app.root / "s.pbs", kStart + "wait 100000\n");
  // The program replaces the child process directly, without a shell or timeout in between, so
  // that pid is the program's own and SIGTERM reaches it. The pause of 3 seconds gives kStart time
  // to accept the disclaimer.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("PEBBLORY_ASSETS", app.assets.c_str(), 1);
    ::execl(PEBBLORY_BINARY, PEBBLORY_BINARY, "--headless", "--data-dir", app.data.c_str(), "--script",
            (app.root / "s.pbs").c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::sleep(3);
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // True only when the process ended through exit; the system's default handling of SIGTERM would
  // count as ended by a signal. A program that could not be started also exits, with 127, but then
  // the next check finds no saved preferences.
  EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal instead of stopping";
  EXPECT_NE(Read(app.data / "prefs.json").find("showedDisclaimer"), std::string::npos) << "saved on the way out";
}

}  // namespace
