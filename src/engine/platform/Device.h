// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

// What the app knows of the device it runs on.
class Device {
 public:
  virtual ~Device() = default;
  // ISO 639-1 code of the system language, lower case ("en", "ro").
  virtual std::string SystemLanguage() const = 0;
  virtual bool IsAndroid() const { return false; }
  // True when the language was chosen for this run (`--lang`): it then wins over the
  // language a person picked in the app.
  virtual bool LanguageForRun() const { return false; }
};

// A device with a given language, for tests and `--lang`.
class FixedDevice : public Device {
 public:
  explicit FixedDevice(std::string language = "en", bool android = false, bool forRun = false)
      : language_(std::move(language)), android_(android), forRun_(forRun) {}
  std::string SystemLanguage() const override { return language_; }
  bool IsAndroid() const override { return android_; }
  bool LanguageForRun() const override { return forRun_; }

 private:
  std::string language_;
  bool android_;
  bool forRun_;
};
