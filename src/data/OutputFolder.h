// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

// Where reports, exports and backups go: the "Pebblory" folder in the user's documents.
namespace OutputFolder {
std::string Path();
}  // namespace OutputFolder
