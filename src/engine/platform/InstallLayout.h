// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

// Where an installed copy keeps its read-only data, as the build configured it. The
// executable's own folder comes first, so a copy moved to another prefix still finds its files.
struct InstallLayout {
  std::string dataDirFromBin;  // relative to the executable's folder, e.g. "../share/pebblory"
  std::string dataDir;         // absolute, e.g. "/usr/share/pebblory"
};
