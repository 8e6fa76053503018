// SPDX-License-Identifier: Apache-2.0
#include "data/OutputFolder.h"

#include "engine/platform/UserFolders.h"

// Builds the path as text on each call, creating no folder.
std::string OutputFolder::Path() { return UserFolders::Documents() + "/Pebblory"; }
