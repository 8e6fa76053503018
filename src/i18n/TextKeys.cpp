/*
 * Gathers text keys from two sources: a fixed list written out here, and a shared set that grows
 * as Declare is called. The merged list therefore depends on which keys were declared before it is
 * asked for.
 */
#include "i18n/TextKeys.h"

#include <set>

namespace {
std::set<std::string>& Declared() {
  // Created at the first call, so a Declare during static initialization finds it ready.
  static std::set<std::string> keys;
  return keys;
}
}  // namespace

std::vector<std::string> TextKeys::OfCode() {
  return {
      // child overview
      "preAge",
      "postAgeSingle",
      "postAgeMulti",
      "preHeight",
      "postHeightMetric",
      "postHeightImp",
      "preWeight",
      "postWeightKg",
      "postWeightLbs",
      "preAchievement",
      "postAchievementSingle",
      "postAchievementMulti",
      "month",
      // children list, milestone check-off, name label
      "monthCapital",
      "completed",
      "achievements",
      // unit suffixes: weights, and lengths
      "kg",
      "lbs",
      "cm",
      "in",
  };
}

// The reference stays valid as the set grows, since std::set does not move its elements and
// nothing here erases them.
const std::string& TextKeys::Declare(const std::string& key) { return *Declared().insert(key).first; }

std::vector<std::string> TextKeys::OfScreens() { return {Declared().begin(), Declared().end()}; }

std::vector<std::string> TextKeys::All() {
  std::set<std::string> all(Declared());
  // The set drops keys that were both declared and listed, and leaves the result sorted.
  for (auto& key : OfCode()) all.insert(std::move(key));
  return {all.begin(), all.end()};
}
