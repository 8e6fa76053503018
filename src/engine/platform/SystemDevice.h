// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/platform/Device.h"

// The desktop: the language from the locale environment (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), "en" when none names one.
class SystemDevice : public Device {
 public:
  SystemDevice();
  std::string SystemLanguage() const override { return language_; }

  // "ro_RO.UTF-8" -> "ro"; "C", "POSIX" and "" -> "".
  static std::string LanguageOf(const std::string& locale);
  // "ro_RO.UTF-8@euro" -> "ro_RO"; "" for "C" and "POSIX".
  static std::string LocaleNameOf(const std::string& locale);
  // The first locale the environment names for numbers (LC_ALL, LC_NUMERIC, LANG), or "en_US".
  static std::string EnvironmentNumberLocale();

 private:
  std::string language_;
};
