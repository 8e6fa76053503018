// The language resources the app ships.
#include <gtest/gtest.h>

#include <map>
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
  auto problem = LanguageResource::Parse(read.bytes, fields);
  EXPECT_FALSE(problem.has_value()) << tag << " line " << problem->line << ": " << problem->message;
  return fields;
}
}  // namespace

TEST(LanguageResources, BothLanguagesHoldEveryKeyTheAppAsksFor) {
  // Screens declare the keys they configure when they are registered and built: build each
  // one, with the run-long services of the start screen in place.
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
  for (const auto& key : TextKeys::All()) {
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
