// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/platform/UserFolders.h"

// Checks how one folder is read from the text of a user-dirs file, with the home folder passed in.
// $HOME is expanded, escaped quotes are restored and a trailing slash is dropped. An unquoted
// value or a longer key name gives an empty string.
TEST(UserFoldersTest, DocumentsLineOfUserDirs) {
  const std::string home = "/home/ana";
  struct Case {
    const char* text;
    const char* folder;
  };
  const Case cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documente\"\n", "/home/ana/Documente"},
      {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"/srv/docs/\"\n", "/srv/docs"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"", "/home/ana/My \"Docs\""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", ""},  // turned off
      {"XDG_DOCUMENTS_DIR=\"docs\"\n", ""},    // relative paths are not allowed
      {"XDG_DOCUMENTS_DIR=$HOME/Documents\n", ""},
      {"XDG_DOCUMENTS_DIRX=\"/x\"\n", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UserFolders::FromUserDirs(c.text, "XDG_DOCUMENTS_DIR", home), c.folder) << c.text;
}
