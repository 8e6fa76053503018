// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <vector>

struct AppDescription;

// The program's flags. Parse never exits; it reports what to do.
struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string script;      // --script FILE
  std::string outDir;      // --out DIR
  std::string dataDir;     // --data-dir DIR
  std::string lang;        // --lang, one of the app's languages
  std::string locale;      // --locale ro_RO
  std::string today;       // --today YYYY-MM-DD
  std::string screen;      // --screen NAME
  std::string frameStats;  // --frame-stats FILE
  float scale = 1.0f;      // --scale S (headless pixels per canvas unit)
  int windowWidth = 0;     // --window-size WxH, in points; 0 when not given
  int windowHeight = 0;
  std::string report;   // --report CHILD_ID: write that child's report (to --out FILE) and exit
  std::string backup;   // --backup FILE: write a backup of the stored data and exit
  std::string restore;  // --restore FILE: replace the stored data with a backup and exit

  // Returns the flags, or nullopt with one clear line in `error`.
  static std::optional<CommandLine> Parse(const AppDescription& app, const std::vector<std::string>& args,
                                          std::string& error);
  static std::string Usage(const AppDescription& app);
};
