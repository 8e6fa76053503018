#include "milestones/MilestoneData.h"

#include "data/DatabaseManager.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "i18n/LanguageManager.h"

namespace milestone_data {

std::string LanguageTag() {
  LanguageManager* language = LanguageManager::instance.Get();
  return language ? language->languageTag : std::string();
}

std::string Text(const std::string& key) {
  LanguageManager* language = LanguageManager::instance.Get();
  return language ? language->Get(key) : std::string();
}

std::string CompletedText(const std::string& date) { return Text("completed") + date; }

int CurrentChild(const World& world) { return world.Prefs().GetInt("loadId"); }

DatabaseManager* ManagerOrLog(World& world) {
  DatabaseManager* manager = DatabaseManager::instance.Get();
  if (!manager) world.Log().Write("DatabaseManager unitialized");
  return manager;
}

}  // namespace milestone_data
