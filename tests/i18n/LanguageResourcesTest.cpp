// SPDX-License-Identifier: Apache-2.0
// The language resources the app ships.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/Services.h"
#include "i18n/LanguageManager.h"
#include "i18n/LanguageResource.h"
#include "i18n/TextKeys.h"

namespace {
std::map<std::string, std::string> Shipped(const std::string& tag) {
  Services s = Services::ForTests();
  AssetRead read = s.files->ReadAsset(LanguageManager::ResourceName(tag) + ".txt");
  EXPECT_TRUE(read.ok) << read.error;
  std::map<std::string, std::string> fields;
  for (const auto& problem : LanguageResource::Parse(read.bytes, fields))
    ADD_FAILURE() << tag << " line " << problem.line << ": " << problem.message;
  return fields;
}
// The app's sources, but for the list of keys itself.
std::string AppSources() {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PEBBLORY_SOURCE_DIR "/src")) {
    const auto ext = entry.path().extension();
    if ((ext != ".cpp" && ext != ".h") || entry.path().stem() == "TextKeys") continue;
    std::ifstream in(entry.path());
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return all;
}
bool Names(const std::string& sources, TextKey key) {
  const std::string name = "TextKeys::" + key.String();
  for (size_t at = sources.find(name); at != std::string::npos; at = sources.find(name, at + 1)) {
    const char next = at + name.size() < sources.size() ? sources[at + name.size()] : ' ';
    if (!std::isalnum(static_cast<unsigned char>(next)) && next != '_') return true;
  }
  return false;
}
}  // namespace

TEST(LanguageResources, BothLanguagesHoldExactlyTheDeclaredKeys) {
  std::set<std::string> declared;
  for (TextKey key : TextKeys::All()) EXPECT_TRUE(declared.insert(key.String()).second) << key.String() << " twice";
  for (const char* tag : {"", "_ro"}) {
    const auto shipped = Shipped(tag);
    for (const auto& key : declared) EXPECT_TRUE(shipped.contains(key)) << key << " is missing in values" << tag;
    for (const auto& [key, text] : shipped) {
      EXPECT_TRUE(declared.contains(key)) << key << " in values" << tag << " is not a TextKeys key";
      EXPECT_FALSE(text.empty()) << key << " in values" << tag;
    }
  }
}

TEST(LanguageResources, EveryDeclaredKeyIsUsed) {
  // The code can only name keys of the list; a key the code no longer names is dead text.
  const std::string sources = AppSources();
  for (TextKey key : TextKeys::All()) EXPECT_TRUE(Names(sources, key)) << key.String() << " is never asked for";
}

TEST(LanguageResources, RomanianUsesTheCommaBelowLetters) {
  // ş ţ Ş Ţ (cedilla) look alike but are wrong for Romanian; ș ț Ș Ț are right.
  for (const auto& [key, text] : Shipped("_ro"))
    for (const char* cedilla : {"\u015F", "\u0163", "\u015E", "\u0162"})
      EXPECT_EQ(text.find(cedilla), std::string::npos) << key << ": " << text;
}
