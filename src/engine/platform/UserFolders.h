// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>

// The user's own folders, as the desktop names them.
namespace UserFolders {

// The documents folder: $XDG_DOCUMENTS_DIR when set, else the XDG_DOCUMENTS_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), else ~/Documents.
std::string Documents();

// The folder a user-dirs.dirs text gives for `key` ("XDG_DOCUMENTS_DIR"), with $HOME replaced
// by `home`; "" when the text has no usable line for it (absent, relative, or $HOME itself,
// which means the folder is turned off).
std::string FromUserDirs(std::string_view text, std::string_view key, const std::string& home);

}  // namespace UserFolders
