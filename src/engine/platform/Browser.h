// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

// Opens an address in the system's browser or store app.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual bool Open(const std::string& url) = 0;
};

// Records what was opened, for tests and the headless host.
class RecordingBrowser : public Browser {
 public:
  bool Open(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};
