// SPDX-License-Identifier: Apache-2.0
#include "engine/platform/SystemDevice.h"

#include <cctype>
#include <cstdlib>

namespace {
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}
}  // namespace

std::string SystemDevice::LocaleNameOf(const std::string& locale) {
  // When none of these marks is present, find_first_of gives npos and the whole string is kept.
  std::string s = locale.substr(0, locale.find_first_of(".@:"));
  if (s == "C" || s == "POSIX") return "";
  return s;
}

std::string SystemDevice::LanguageOf(const std::string& locale) {
  std::string s = LocaleNameOf(locale);
  s = s.substr(0, s.find_first_of("_-"));
  // Takes two or three letters only: "pt_BR" gives "pt", while "english" gives "".
  if (s.size() < 2 || s.size() > 3) return "";
  for (char& c : s) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return "";
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return s;
}

SystemDevice::SystemDevice() {
  // LANGUAGE is a list ("ro:en"); its first entry wins.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string v = Env(name);
    v = v.substr(0, v.find(':'));
    language_ = LanguageOf(v);
    // A variable whose first entry is no language is passed over whole: LANGUAGE="C:ro" does not
    // yield "ro" but moves on to LC_ALL.
    if (!language_.empty()) return;
  }
  language_ = "en";
}

std::string SystemDevice::EnvironmentNumberLocale() {
  // LC_ALL comes first because it overrides the single categories, and LANG last because it is
  // only their default.
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    std::string s = LocaleNameOf(Env(name));
    if (!s.empty()) return s;
  }
  return "en_US";
}
