// SPDX-License-Identifier: Apache-2.0
#include "engine/hosts/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/hosts/AppDescription.h"
#include "engine/platform/LocalDateTime.h"

namespace {

// Turns the argument list into a CommandLine value or a one-line error, and builds the help text.
// Parse goes through the arguments once from left to right, checking each option as it is read and
// the combinations after the loop. The helpers here check the shape of a value and write nothing
// to the error themselves; Parse words the messages. Texts such as paths and screen names are only
// required to be non-empty. Usage lists the same app languages that Parse accepts for --lang.
bool ValidLocale(const std::string& s) {
  // ll or ll_CC, optionally with an encoding such as .UTF-8
  std::string base = s.substr(0, s.find('.'));
  // Compared as ASCII ranges, so the answer does not depend on the C locale in force.
  auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (base.size() == 2) return lower(base[0]) && lower(base[1]);
  // The encoding is already cut off, so "ro_RO.UTF-8" arrives as the five characters "ro_RO".
  // "en-US" passes too.
  if (base.size() == 5)
    return lower(base[0]) && lower(base[1]) && (base[2] == '_' || base[2] == '-') && upper(base[3]) && upper(base[4]);
  return false;
}

// "WxH" with whole numbers from 100 to 16384.
bool ParseWindowSize(const std::string& s, int& width, int& height) {
  // Splits at the first 'x': "1280x720" gives "1280" and "720". A second 'x' ends up in the height
  // and fails the digit check there.
  const size_t x = s.find('x');
  if (x == std::string::npos || x == 0 || x + 1 == s.size()) return false;
  auto number = [](const std::string& digits, int& out) {
    // Five digits at most keep std::stoi from overflowing and throwing: 99999 still fits an int
    // and is then refused by the range.
    if (digits.empty() || digits.size() > 5) return false;
    // The cast matters because isdigit is undefined for negative char values, which bytes above
    // 0x7F can be.
    for (char c : digits)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = std::stoi(digits);
    return out >= 100 && out <= 16384;
  };
  return number(s.substr(0, x), width) && number(s.substr(x + 1), height);
}

// "en|ro", or "en or ro" with `last` " or ".
std::string Choices(const std::vector<std::string>& codes, const std::string& between, const std::string& last) {
  std::string out;
  for (size_t i = 0; i < codes.size(); ++i) {
    // `last` goes before the final entry only, so three codes give "en, ro or de" and two give "en
    // or ro" without using `between`.
    if (i) out += i + 1 == codes.size() ? last : between;
    out += codes[i];
  }
  return out;
}

// Keeps the error on one line whatever the arguments hold: control characters are written
// as \xHH.
struct OneLine {
  std::string& text;
  // The work is done on destruction, so the text is cleaned after it has been filled in. A line
  // feed becomes the four characters \x0A.
  ~OneLine() {
    std::string out;
    for (char c : text) {
      // As a signed char a UTF-8 byte such as 0xC8 would be negative, compare below 0x20 and be
      // escaped; unsigned, it passes through unchanged.
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u == 0x7F) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", u);
        out += hex;
      } else {
        out += c;
      }
    }
    text = std::move(out);
  }
};

}  // namespace

// An option given twice keeps its last value. --help and --version do not end the loop, so a bad
// option after them still fails. Anything that is not a known option is an error, so `args` must
// not include the program name.
std::optional<CommandLine> CommandLine::Parse(const AppDescription& app, const std::vector<std::string>& args,
                                              std::string& error) {
  // It has to be a named variable: it then lives until Parse returns and covers whichever branch
  // has set `error`.
  const OneLine oneLine{error};
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inlineValue;
    if (flag.rfind("--", 0) == 0) {
      // Only the first '=' splits, so "--out=a=b" means the folder "a=b".
      if (size_t eq = flag.find('='); eq != std::string::npos) {
        inlineValue = flag.substr(eq + 1);
        flag = flag.substr(0, eq);
      }
    }
    // Takes the text after '=' or else the next argument as it stands, even one that starts with
    // dashes. `i` is captured by reference, so the loop then skips the argument used here.
    auto value = [&](std::string& out) -> bool {
      if (inlineValue) {
        out = *inlineValue;
      } else if (i + 1 < args.size()) {
        out = args[++i];
      } else {
        error = "option " + flag + " needs a value (see --help)";
        return false;
      }
      // Catches "--out=" as well as an empty next argument. An empty field can therefore stand for
      // "not given", as the checks after the loop assume.
      if (out.empty()) {
        error = "option " + flag + " needs a non-empty value (see --help)";
        return false;
      }
      return true;
    };
    // Makes "--headless=1" an error instead of dropping the "1".
    auto noValue = [&]() -> bool {
      if (inlineValue) {
        error = "option " + flag + " takes no value";
        return false;
      }
      return true;
    };

    if (flag == "--headless") {
      if (!noValue()) return std::nullopt;
      cl.headless = true;
    } else if (flag == "--help" || flag == "-h") {
      if (!noValue()) return std::nullopt;
      cl.help = true;
    } else if (flag == "--version") {
      if (!noValue()) return std::nullopt;
      cl.version = true;
    } else if (flag == "--script") {
      if (!value(cl.script)) return std::nullopt;
    } else if (flag == "--out") {
      if (!value(cl.outDir)) return std::nullopt;
    } else if (flag == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (flag == "--screen") {
      if (!value(cl.screen)) return std::nullopt;
    } else if (flag == "--frame-stats") {
      if (!value(cl.frameStats)) return std::nullopt;
    } else if (flag == "--scale") {
      std::string text;
      if (!value(text)) return std::nullopt;
      char* end = nullptr;
      const float s = std::strtof(text.c_str(), &end);
      // strtof stops at the first character it cannot use, so "1.5x" leaves `end` on the 'x'. The
      // range is written as a negated test so that "nan", for which both comparisons are false, is
      // refused too.
      if (*end != '\0' || !(s >= 0.25f && s <= 4.0f)) {
        error = "--scale must be a number from 0.25 to 4, not '" + text + "'";
        return std::nullopt;
      }
      cl.scale = s;
    } else if (flag == "--lang") {
      if (!value(cl.lang)) return std::nullopt;
      if (std::find(app.languages.begin(), app.languages.end(), cl.lang) == app.languages.end()) {
        error = "--lang must be " + Choices(app.languages, ", ", " or ") + ", not '" + cl.lang + "'";
        return std::nullopt;
      }
    } else if (flag == "--locale") {
      if (!value(cl.locale)) return std::nullopt;
      if (!ValidLocale(cl.locale)) {
        error = "--locale must look like ro_RO or en_US, not '" + cl.locale + "'";
        return std::nullopt;
      }
    } else if (flag == "--today") {
      if (!value(cl.today)) return std::nullopt;
      // Only the validity is used here; the text is kept and HostServices::Build parses it again.
      if (!LocalDateTime::ParseIsoDate(cl.today)) {
        error = "--today must be a real date written YYYY-MM-DD, not '" + cl.today + "'";
        return std::nullopt;
      }
    } else if (flag == "--window-size") {
      std::string size;
      if (!value(size)) return std::nullopt;
      if (!ParseWindowSize(size, cl.windowWidth, cl.windowHeight)) {
        error = "--window-size must be WIDTHxHEIGHT in points from 100 to 16384, such as 1280x720, not '" + size + "'";
        return std::nullopt;
      }
    } else if (flag == "--report") {
      if (!value(cl.report)) return std::nullopt;
    } else if (flag == "--backup") {
      if (!value(cl.backup)) return std::nullopt;
    } else if (flag == "--restore") {
      if (!value(cl.restore)) return std::nullopt;
    } else {
      // Quotes args[i] rather than `flag`, so the message shows the argument with any "=value"
      // part still on it.
      error = "unknown option '" + args[i] + "' (see --help)";
      return std::nullopt;
    }
  }
  // Each test counts as 0 or 1, so --report with --backup gives 2.
  const int commands = !cl.report.empty() + !cl.backup.empty() + !cl.restore.empty();
  if (commands > 1) {
    error = "only one of --report, --backup and --restore at a time";
    return std::nullopt;
  }
  // Tested after the loop so that the order of the options does not matter. --out and --data-dir
  // stay allowed with these three.
  if (commands && (cl.headless || !cl.script.empty() || !cl.screen.empty())) {
    error = "--report, --backup and --restore run without a window, script or screen";
    return std::nullopt;
  }
  return cl;
}

std::string CommandLine::Usage(const AppDescription& app) {
  std::string lang = "  --lang " + Choices(app.languages, "|", "|");
  // Pads to column 22, where the other descriptions start: "  --lang en|ro" is 14 characters and
  // gets 8 spaces. The size is compared first because 22 minus a longer length would wrap around;
  // a long list gets one space.
  lang += std::string(lang.size() < 22 ? 22 - lang.size() : 1, ' ');
  return "Usage: " + app.name + " [options]\n" + app.summary + "\n" +
         "\n"
         "  --headless          run without a window (virtual clock, 60 frames a second)\n"
         "  --script FILE       run an automation script (headless or in the window)\n"
         "  --out DIR           folder for screenshots taken by a script (default: current folder)\n"
         "  --data-dir DIR      folder for the database, preferences and log\n"
         "                      (default: $XDG_DATA_HOME/" +
         app.name + " or ~/.local/share/" + app.name + ")\n" + lang +
         "language of the texts (default: the one chosen in the app,\n"
         "                      else the system language)\n"
         "  --locale ro_RO      locale for numbers (default: the system locale)\n"
         "  --today YYYY-MM-DD  fix the clock at noon of that day (demos and tests)\n"
         "  --screen NAME       open that screen after start-up instead of the start screen\n"
         "  --frame-stats FILE  write each frame's timings as CSV (frame,step_us,draw_us,present_us,pixels)\n"
         "  --scale S           headless: pixels per canvas unit (1.5 draws 1080x1920; default 1)\n"
         "  --window-size WxH   open the window at that size in points, such as 1280x720\n"
         "                      (headless: lay the canvas out as that window would)\n"
         "  --report CHILD_ID   write that child's PDF report and exit (to --out FILE.pdf,\n"
         "                      default: a file in the documents folder)\n"
         "  --backup FILE       write a one-file backup of the stored data and exit\n"
         "  --restore FILE      replace the stored data with a backup and exit (the current\n"
         "                      data is kept as a backup first, in --out DIR or the documents folder)\n"
         "  -h, --help          show this help and exit\n"
         "  --version           show the version and exit\n";
}
