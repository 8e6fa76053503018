// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <exception>
#include <string>

#include "engine/core/Weak.h"

class Text;
class World;

// What a person reads when a change could not be stored: "Could not save: <reason>.
// Nothing was changed." in the current language, the reason in plain words (disk full,
// read-only data, data in use by another program, ...), read from a DatabaseError or from a
// std::system_error of the generic category (a file written directly). The details go to
// the log only.
class SaveError {
 public:
  static std::string Message(const std::exception& error);
  // Logs the details under `what`, shows the message on `label` (made visible) when there
  // is one.
  static void Report(World& world, const std::string& what, const std::exception& error, const Weak<Text>& label);
  // The same on the screen's own banner: the "save-error" node holding "save-error-text".
  static void ReportOnScreen(World& world, const std::string& what, const std::exception& error);
  // Hides the label again (a save that worked).
  static void Clear(const Weak<Text>& label);
};
