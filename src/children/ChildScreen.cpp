// SPDX-License-Identifier: Apache-2.0
#include "children/ChildScreen.h"

#include <cmath>
#include <limits>

#include "data/ChildAge.h"
#include "data/DatabaseManager.h"
#include "data/PendingMeasurement.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"
#include "i18n/UnitConverter.h"
#include "ui/ScreenNames.h"

namespace {
// Fills the current child's overview page and offers the child lookup, picture and measurement
// helpers. OnCreate reads the id from the preferences, finds the cached row and passes it to Fill,
// which sets the texts, images, achievement count and age. Without a row it only raises a flag,
// and OnStart then asks for the main screen. Fill relies on OnCreate for the id and for a data
// manager that exists. Null text cells read as empty strings.
std::string StringOr(const ResultRow& row, const char* column) {
  return row.IsNull(column) ? std::string() : row.GetString(column);
}
void Show(const Weak<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

ResultRowPtr ChildScreen::FindChild(int id) {
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!data || !data->childs) return nullptr;
  for (const auto& row : data->childs->Rows) {
    const auto* rowId = std::get_if<int32_t>(&row->Get("_id"));
    if (rowId && *rowId == id) return row;
  }
  return nullptr;
}

ResultRowPtr ChildScreen::LoadChild(int id) {
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!data) return nullptr;
  if (ResultRowPtr row = FindChild(id)) return row;
  // FindChild reads data->childs again, so the second search sees whatever the reload left there;
  // it can still return null.
  data->UpdateChilds();
  return FindChild(id);
}

std::string ChildScreen::PictureFor(const ResultRow& row, const std::string& male, const std::string& female) {
  const std::string photo = StringOr(row, "photo_path");
  if (!photo.empty() && photo != "default") return {};  // no photo is ever loaded
  // Only the exact text "M" gives the male picture; a null sex or any other text gives the female
  // one.
  return StringOr(row, "sex") == "M" ? male : female;
}

std::string ChildScreen::MeasurementText(const Numbers& numbers, double stored, bool metric,
                                         float (*toImperial)(float)) {
  // Tested before the cast because narrowing a double beyond float's range is undefined; NaN and
  // infinities stop here too.
  if (!std::isfinite(stored) || std::fabs(stored) > std::numeric_limits<float>::max()) return kNoValue;
  float value = static_cast<float>(stored);
  if (!metric) value = toImperial(value);
  const double rounded = Numbers::Round2(value);
  // Conversion or rounding can carry a value near the float limit past it, so the result is tested
  // again before the second narrowing.
  if (!std::isfinite(value) || std::fabs(rounded) > std::numeric_limits<float>::max()) return kNoValue;
  return numbers.FormatFloat(static_cast<float>(rounded));
}

std::string ChildScreen::MeasurementText(const Numbers& numbers, const DbValue& stored, bool metric,
                                         float (*toImperial)(float)) {
  if (const auto* d = std::get_if<double>(&stored)) return MeasurementText(numbers, *d, metric, toImperial);
  // The int converts to double by a standard conversion, which selects the double overload, so
  // this does not call itself.
  if (const auto* i = std::get_if<int32_t>(&stored)) return MeasurementText(numbers, *i, metric, toImperial);
  return kNoValue;
}

float ChildScreen::AchievedShare(int achieved, int milestones) {
  // The cast comes before the division: 3 of 12 gives 0.25, where integer division would give 0.
  return milestones > 0 ? static_cast<float>(achieved) / static_cast<float>(milestones) : 0.0f;
}

void ChildScreen::OnCreate() {
  // Set before the lookup, so the screen can be reached even when no row is found; childCpy is
  // then null, which CorrectedAgeText checks.
  Instance = Weak<ChildScreen>(this);
  PendingMeasurement::PublishAge(*this, Age);
  id = GetWorld().Prefs().GetInt("loadId");
  // Searches the cache only, without LoadChild's reload. A row found here also proves that the
  // data manager exists, which Fill dereferences unchecked.
  ResultRowPtr row = DatabaseManager::instance ? FindChild(id) : nullptr;
  if (!row) {
    backToMain_ = true;
    return;
  }
  childCpy = row;
  Fill(*row);
}

// The way back is requested before the first frame rather than while the screen is still
// being built: a load asked for outside a frame happens at once and would free the tree
// under the builder. No frame of the overview is drawn either way.
void ChildScreen::OnStart() {
  if (backToMain_) GetWorld().LoadScreen(ScreenNames::main);
}

void ChildScreen::Fill(const ResultRow& row) {
  World& world = GetWorld();
  Prefs& prefs = world.Prefs();
  DatabaseManager& data = *DatabaseManager::instance;
  auto text = [](TextKey key) { return LanguageManager::TextOf(key); };

  const std::string name = StringOr(row, "baby_name");
  Show(childName, name);
  prefs.SetString("babyName", name);
  const std::string sex = StringOr(row, "sex");
  if (childImage) childImage->SetSprite(PictureFor(row, defaultMale, defaultFemale));
  if (background) background->SetSprite(sex == "M" ? backgroundMale : backgroundFemale);

  data.UpdateAchieved(std::to_string(id));
  achievementCount = data.achieved ? static_cast<int>(data.achieved->Rows.size()) : 0;
  const int milestoneCount = data.milestones ? static_cast<int>(data.milestones->Rows.size()) : 0;
  if (achievementImage) achievementImage->SetFillAmount(AchievedShare(achievementCount, milestoneCount));

  const bool metric = prefs.GetInt("options_metric") != 0;
  // Length and weight have separate settings, so centimetres can stand beside pounds; kg is passed
  // as `metric` for the weight.
  const bool kg = prefs.GetInt("options_kg") != 0;

  // Stays empty, with Age left at 0, when there is no birth date or ChildAge::Of gives nothing;
  // the texts below then lack the number.
  std::string months;
  const std::string birth = StringOr(row, "birth_date");
  if (!birth.empty())
    if (auto age = ChildAge::Of(birth, world.Clock().Now())) {
      months = std::to_string(age->months);
      Age = age->days;
    }
  Show(ageInfoText, months);

  const std::string heightText =
      MeasurementText(world.Numbers(), row.Get("height"), metric, UnitConverter::ConvertCmToInch);
  const std::string weightText = MeasurementText(world.Numbers(), row.Get("weight"), kg, UnitConverter::ConvertKgToLb);
  Show(heightInfoText, heightText);
  Show(weightInfoText, weightText);

  // The singular ending is chosen by text, so "0" and an empty month count both take the plural
  // one.
  Show(ageMainText,
       text(TextKeys::preAge) + months + text(months == "1" ? TextKeys::postAgeSingle : TextKeys::postAgeMulti));
  Show(heightMainText,
       text(TextKeys::preHeight) + heightText + text(metric ? TextKeys::postHeightMetric : TextKeys::postHeightImp));
  Show(weightMainText,
       text(TextKeys::preWeight) + weightText + text(kg ? TextKeys::postWeightKg : TextKeys::postWeightLbs));
  Show(achievementsMainText,
       text(TextKeys::preAchievement) + std::to_string(achievementCount) +
           text(achievementCount == 1 ? TextKeys::postAchievementSingle : TextKeys::postAchievementMulti));
  Show(cloudText, text(TextKeys::month) + months);
}
