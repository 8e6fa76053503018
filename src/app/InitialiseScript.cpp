// SPDX-License-Identifier: Apache-2.0
#include "app/InitialiseScript.h"

#include <unicode/locid.h>

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace {
// "ro" -> "Romanian", the way the system names its language.
std::string LanguageName(const std::string& code) {
  // ICU writes the English name into `name`; if that comes out empty, the code itself is returned.
  icu::UnicodeString name;
  icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale::getEnglish(), name);
  std::string out;
  name.toUTF8String(out);
  return out.empty() ? code : out;
}
}  // namespace

void InitialiseScript::OnStart() {
  World& world = GetWorld();
  Prefs& prefs = world.Prefs();
  // Tests for the key, not its value, because a stored 0 is a choice that must survive the next
  // start.
  if (!prefs.HasKey("options_metric")) prefs.SetInt("options_metric", 1);
  if (!prefs.HasKey("options_kg")) prefs.SetInt("options_kg", 1);
  world.Log().Write(LanguageName(world.Device().SystemLanguage()));
  // Unlike the units, this is overwritten on every start.
  prefs.SetInt("loadId", -1);
  prefs.Save();
}
