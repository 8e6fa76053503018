#include "children/AddBaby.h"

#include <algorithm>
#include <cmath>

#include "children/CheckText.h"
#include "children/ChildSpawner.h"
#include "children/MenuList.h"
#include "children/SaveError.h"
#include "data/DatabaseManager.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "i18n/UnitConverter.h"
#include "ui/DestroyObject.h"

std::optional<float> AddBaby::ParseMeasurement(const Numbers& numbers, const std::string& text) {
  // The lenient parse takes the first mark only; a second one must not be read as a digit
  // group or silently dropped.
  if (std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; }) > 1) return std::nullopt;
  auto value = numbers.ParseFloat(text, /*lenient*/ true);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

void AddBaby::Flash(const Weak<Graphic>& graphic) {
  if (graphic) StartRoutine(Red(graphic));
}

Routine AddBaby::Red(Weak<Graphic> graphic) {
  if (!graphic || graphic->GetColor() == emptyColor) co_return;
  const Color own = graphic->GetColor();
  graphic->SetColor(emptyColor);
  co_await Seconds(0.5f);
  if (graphic) graphic->SetColor(own);
}

void AddBaby::Add() {
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (data) {
    const std::string name = childName ? childName->GetText() : std::string();
    const std::string birth = dateOfBirth ? dateOfBirth->GetText() : std::string();
    const std::string heightText = height ? height->GetText() : std::string();
    const std::string weightText = weight ? weight->GetText() : std::string();
    World& world = GetWorld();

    // Every field that cannot be stored flashes in the same tap; a measurement that is not
    // one number counts as empty.
    const std::optional<float> h = ParseMeasurement(world.Numbers(), heightText);
    const std::optional<float> w = ParseMeasurement(world.Numbers(), weightText);
    bool missing = false;
    if (birth.empty()) Flash(birthImage), missing = true;
    if (!h) Flash(heightImage), missing = true;
    if (!w) Flash(weightImage), missing = true;
    if (name.empty()) {
      Flash(childImage);
      return;
    }
    if (missing) return;

    const Prefs& prefs = world.Prefs();
    const float cm = prefs.GetInt("options_metric") == 0 ? UnitConverter::ConvertInchToCm(*h) : *h;
    const float kg = prefs.GetInt("options_kg") == 0 ? UnitConverter::ConvertLbToKg(*w) : *w;
    const std::string cmText = world.Numbers().FormatFloat(cm);
    const std::string kgText = world.Numbers().FormatFloat(kg);
    const std::string sexText = sex ? sex->currentString() : std::string(CheckText::leftPosString);

    int id = -1;
    try {
      data->AddChildWithFirstMeasurements(name, birth, sexText.empty() ? CheckText::leftPosString : sexText, cmText,
                                          kgText, photo_path, id);
    } catch (const std::exception& e) {
      SaveError::Report(world, "The new child", e, saveError);
      return;
    }
    SaveError::Clear(saveError);
    world.Log().Write("Child " + std::to_string(id) + " added");
    if (destroyScript) destroyScript->OnClick();
  }
  MenuList::shouldUpdate = true;
  ChildSpawner::shouldUpdate = true;
}
