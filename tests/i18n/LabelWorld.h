// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/RecordingLog.h"
#include "engine/platform/Services.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"

// A world with a language service holding exactly `fields`, and helpers for labels on it.
class LabelWorld {
 public:
  explicit LabelWorld(std::initializer_list<std::pair<const std::string, std::string>> fields)
      : world(Services::ForTests()) {
    world.Root().AddChild("Languages").Add<LanguageManager>();
    world.Step(0.0f);
    LanguageManager::instance->fields = fields;
  }
  // A label holding `initial`, on a new node of the root.
  Text& Label(const std::string& name, const std::string& initial = "") {
    Text& text = world.Root().AddChild(name).Add<Text>();
    text.SetText(initial);
    return text;
  }
  const RecordingLog& Log() { return static_cast<RecordingLog&>(world.Log()); }

  World world;
};
