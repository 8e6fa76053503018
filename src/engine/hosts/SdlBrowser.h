// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/platform/Browser.h"

class Log;

// Opens addresses with the system's handler (SDL_OpenURL).
class SdlBrowser : public Browser {
 public:
  explicit SdlBrowser(Log& log) : log_(log) {}
  bool Open(const std::string& url) override;

 private:
  Log& log_;
};
