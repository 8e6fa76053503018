#include "data/OutputFolder.h"

#include "engine/platform/UserFolders.h"

std::string OutputFolder::Path() { return UserFolders::Documents() + "/Pebblory"; }
