// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/hosts/AppDescription.h"
#include "engine/hosts/CommandLine.h"
#include "engine/platform/InstallLayout.h"
#include "engine/platform/Services.h"

class FixedClock;

// Builds the real services of `app` from the flags: files and preferences in the data folder, the
// log beside them, the clock (virtual when headless, fixed to noon of --today), the
// language (--lang, else the system's) and the number locale (--locale, else the system's).
// The window gets SDL sound and the system browser; headless runs are silent and only log addresses.
// `layout` tells where an installed copy finds its assets and the reference tables.
struct HostServices {
  Services services;
  FixedClock* virtualClock = nullptr;  // the headless host advances it; owned by services
  std::string prefsPath;

  static HostServices Build(const AppDescription& app, const CommandLine& flags, const std::string& executablePath,
                            bool headless, const InstallLayout& layout = {});
};
