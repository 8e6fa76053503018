// The language resources the app ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/Services.h"
#include "i18n/LanguageManager.h"
#include "i18n/LanguageResource.h"
#include "i18n/TextKeys.h"
#include "screens/AppScreens.h"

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
// Keys written as literals where the screens ask for texts: Tr("key"), Localise(label, "key"),
// TextKeys::Declare("key") and Add<TranstatedText>("key").
std::set<std::string> KeysNamedInScreenSources() {
  const std::regex asked(R"re((?:\bTr|Declare|TranstatedText>)\(\s*"([^"]+)"|Localise\([^,()]+,\s*"([^"]+)")re");
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PEBBLORY_SOURCE_DIR "/src")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator it(text.begin(), text.end(), asked), end; it != end; ++it)
      keys.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  }
  return keys;
}
}  // namespace

TEST(LanguageResources, BothLanguagesHoldEveryKeyTheAppAsksFor) {
  // Screens declare the keys they configure when they are built: build each one, with the
  // run-long services of the start screen in place. Panels built on a tap (the add-child form,
  // the delete confirmation) and texts chosen by state (an unusable database, no WHO tables)
  // are not reached that way, so the screens' sources are read for the keys they name too.
  std::set<std::string> keys = KeysNamedInScreenSources();
  World world(Services::ForTests());
  RegisterAppScreens(world);
  world.LoadScreen(kStartScreen);
  world.Step(0.1f);
  for (const auto& name : world.ScreenNames()) {
    world.LoadScreen(name);
    world.Step(0.1f);
  }

  const auto english = Shipped("");
  const auto romanian = Shipped("_ro");
  for (const auto& key : TextKeys::All()) keys.insert(key);
  for (const auto& key : keys) {
    EXPECT_TRUE(english.contains(key)) << key;
    EXPECT_TRUE(romanian.contains(key)) << key;
  }
  for (const auto& [key, text] : english) {
    EXPECT_TRUE(romanian.contains(key)) << key << " is missing in Romanian";
    EXPECT_FALSE(text.empty()) << key;
  }
  for (const auto& [key, text] : romanian) {
    EXPECT_TRUE(english.contains(key)) << key << " is missing in English";
    EXPECT_FALSE(text.empty()) << key;
  }
}

TEST(LanguageResources, RomanianUsesTheCommaBelowLetters) {
  // ş ţ Ş Ţ (cedilla) look alike but are wrong for Romanian; ș ț Ș Ț are right.
  for (const auto& [key, text] : Shipped("_ro"))
    for (const char* cedilla : {"\u015F", "\u0163", "\u015E", "\u0162"})
      EXPECT_EQ(text.find(cedilla), std::string::npos) << key << ": " << text;
}
