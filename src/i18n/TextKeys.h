#pragma once

#include <string>
#include <vector>

// Every text key the app asks for, so that each language resource can be checked to hold
// them all. Screen configurations declare the keys they configure (the key of a translated
// label, the key fields of a unit suffix or a name label) when they are registered.
class TextKeys {
 public:
  // The keys the code itself asks for.
  static std::vector<std::string> OfCode();
  // Records a key that a screen configuration uses; returns it, so a configuration can
  // write `label.key = TextKeys::Declare("settings")`.
  static const std::string& Declare(const std::string& key);
  // The keys declared so far by screen configurations, sorted.
  static std::vector<std::string> OfScreens();
  // OfCode and OfScreens together, sorted and without repeats.
  static std::vector<std::string> All();
};
