// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

// What the hosts need to know of the app they run, handed over by the app's main: the
// engine itself names no app.
struct AppDescription {
  // Lower case, one word: the program's name in messages and usage, its data folder
  // ($XDG_DATA_HOME/<name>), log (<name>.log) and installed assets (share/<name>/assets).
  std::string name;
  // The window's title.
  std::string title;
  // One line under the usage.
  std::string summary;
  // The language codes --lang accepts.
  std::vector<std::string> languages;

  // The environment variable naming the asset folder: the name in upper case + "_ASSETS".
  std::string AssetsVariable() const;
};
