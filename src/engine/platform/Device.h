#pragma once

#include <string>

// What the app knows of the device it runs on.
class Device {
 public:
  virtual ~Device() = default;
  // ISO 639-1 code of the system language, lower case ("en", "ro").
  virtual std::string SystemLanguage() const = 0;
  virtual bool IsAndroid() const { return false; }
};

// A device with a given language, for tests and `--lang`.
class FixedDevice : public Device {
 public:
  explicit FixedDevice(std::string language = "en", bool android = false)
      : language_(std::move(language)), android_(android) {}
  std::string SystemLanguage() const override { return language_; }
  bool IsAndroid() const override { return android_; }

 private:
  std::string language_;
  bool android_;
};
