// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return std::string(s);
}

// Stops at one character so that the root "/" survives.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string UserFolders::FromUserDirs(std::string_view text, std::string_view key, const std::string& home) {
  std::string found;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::string t = Trimmed(line);
    // The key must be followed at once by "=", so a longer key with the same beginning does not
    // match.
    if (t.empty() || t[0] == '#' || t.rfind(std::string(key) + "=", 0) != 0) continue;
    std::string value = Trimmed(std::string_view(t).substr(key.size() + 1));
    // The size test is needed because a lone quote would count as both the opening and the closing
    // one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    std::string unescaped;
    for (size_t i = 0; i < value.size(); ++i) {
      // A backslash gives way to the character after it; one at the very end is kept as it is.
      if (value[i] == '\\' && i + 1 < value.size()) ++i;
      unescaped += value[i];
    }
    std::string path;
    // $HOME counts only as a whole first component. With home "/home/u", "$HOME/Docs" gives
    // "/home/u/Docs", while "$HOMEX/Docs" is skipped and leaves any earlier find in place.
    if (unescaped.rfind("$HOME", 0) == 0 && (unescaped.size() == 5 || unescaped[5] == '/'))
      path = home + unescaped.substr(5);
    else if (!unescaped.empty() && unescaped[0] == '/')
      path = unescaped;
    else
      continue;
    path = WithoutTrailingSlash(path);
    // Both sides lose their trailing slashes, so "$HOME/" also means the home folder and clears
    // what an earlier line gave.
    found = path == WithoutTrailingSlash(home) ? "" : path;  // the last line for the key wins
  }
  return found;
}

std::string UserFolders::Documents() {
  if (std::string set = Env("XDG_DOCUMENTS_DIR"); !set.empty() && set[0] == '/') return WithoutTrailingSlash(set);
  const std::string home = Env("HOME");
  std::string config = Env("XDG_CONFIG_HOME");
  // A relative value is ignored like an empty one, as it would depend on the working directory.
  if (config.empty() || config[0] != '/') config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    if (std::string path = FromUserDirs(text.str(), "XDG_DOCUMENTS_DIR", home); !path.empty()) return path;
  }
  // Without HOME the result is the relative "./Documents".
  return (home.empty() ? std::string(".") : home) + "/Documents";
}
