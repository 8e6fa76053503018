// SPDX-License-Identifier: Apache-2.0
#include "growth/PercentileText.h"

#include <algorithm>
#include <optional>
#include <span>

#include "children/ChildScreen.h"
#include "data/DatabaseManager.h"
#include "data/MeasurementSamples.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "growth/ChartAxes.h"
#include "growth/FollowUp.h"
#include "growth/GrowthCurve.h"
#include "growth/GrowthSeries.h"
#include "growth/GrowthService.h"
#include "growth/GrowthStandard.h"
#include "growth/MeasuredDate.h"
#include "growth/PercentileWords.h"
#include "i18n/FillIn.h"
#include "i18n/LanguageManager.h"

namespace {
constexpr Color kAmber = Color::Hex(0xC77A12);

// A child followed at a corrected age is scored at it.
int ChartShift() {
  // Without a child the shift is 0, so the charted age equals the stored one.
  const auto child = FollowUp::Current();
  return child ? child->correctionDays : 0;
}

}  // namespace

// Fills the reading in stages and returns what it has at the first obstacle: the measured day
// needs no reference, so it comes before the words and the z.
NewestReading PercentileText::Compute() const {
  NewestReading out;
  const ChildScreen* child = ChildScreen::Instance.Get();
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!child || !child->childCpy || !data || !data->sqlManager) return out;
  // A column that does not belong to the table gives an empty reading.
  if (MeasurementSamples::ValueColumn(table) != column) return out;
  // Stored ages: the newest is dated by its own age and scored at its charted (corrected) age.
  // The newest few rows are read first; only when none of them is usable is the whole history.
  const DbValue& id = child->childCpy->Get("_id");
  constexpr int kFirstRows = 16;
  std::vector<StoredSample> rows = MeasurementSamples::ReadNewest(*data->sqlManager, table, id, kFirstRows);
  // Puts a single row through the curve's own builder, so the short path accepts the same rows as
  // the full history below.
  const auto usable = [](const StoredSample& row) {
    return !GrowthCurve::Build(std::span(&row, 1), ChartAxes(0, 0.0f, 1.0f), 1.0f, nullptr).samples.empty();
  };
  std::optional<GrowthSample> newest;
  if (const auto found = std::find_if(rows.begin(), rows.end(), usable); found != rows.end())
    newest = GrowthSample{static_cast<int>(*found->age), *found->value};
  else if (rows.size() == static_cast<size_t>(kFirstRows)) {
    // The curve's sort and its rules for unusable rows; the axes do not matter here.
    const GrowthCurvePoints curve = GrowthCurve::Build(GrowthSeries::Read(*data->sqlManager, table, column, id),
                                                       ChartAxes(0, 0.0f, 1.0f), 1.0f, nullptr);
    if (!curve.samples.empty()) newest = curve.samples.back();
  }
  if (!newest) return out;
  // A correction larger than the age is held at birth: age 30 with a correction of 42 days is
  // scored at 0, not at -12.
  const int chartAge = std::max(0, newest->age - ChartShift());
  const Numbers& numbers = GetWorld().Numbers();

  std::string birth;
  if (const auto* b = std::get_if<std::string>(&child->childCpy->Get("birth_date"))) birth = *b;
  // Dated by the uncorrected age, as the correction does not move the day of measuring. An
  // unreadable birth date or an empty format leaves the text empty.
  if (const auto day = MeasuredOn(birth, newest->age))
    if (const std::string date = numbers.Dates().FormatMedium(day->year, day->month, day->day); !date.empty())
      out.measured = FillIn(LanguageManager::TextOf(TextKeys::growthMeasured), date);

  const GrowthStandard* standard = reference ? &reference->Reference() : nullptr;
  if (!standard || !standard->Loaded()) return out;
  // The last day of the tables is still scored; from the day after, the note takes the place of
  // the words and the z stays empty.
  if (chartAge > GrowthStandard::kLastDay) {
    out.words = LanguageManager::TextOf(TextKeys::growthBeyondWho);
    return out;
  }
  std::string sex;
  if (const auto* s = std::get_if<std::string>(&child->childCpy->Get("sex"))) sex = *s;
  // Any column other than "weight" is scored as length.
  const GrowthMeasure measure = column == "weight" ? GrowthMeasure::Weight : GrowthMeasure::Length;
  const auto z = standard->ZScore(sex, measure, chartAge, newest->data);
  if (!z) return out;
  const LanguageManager* language = LanguageManager::instance.Get();
  const PercentileReading reading = ReadPercentile(*z, numbers, language ? language->languageTag : "",
                                                   LanguageManager::TextOf(TextKeys::growthPercentileWords));
  out.words = reading.words;
  out.z = reading.z;
  out.outside = reading.outside;
  return out;
}

void PercentileText::OnCreate() { Write(); }

// Empty parts of the reading are written too, so a label does not keep an older text.
void PercentileText::Write() {
  const NewestReading reading = Compute();
  if (Text* text = GetNode().GetInChildren<Text>()) {
    text->SetText(reading.words);
    text->SetColor(reading.outside ? kAmber : Theme::textPrimary);
    // A longer note than the card is wide (Romanian) takes a smaller type.
    const float width = GetNode().GetWorldRect().width;
    // Shrinks in steps of 2 and stops at the first size that fits or is no longer above the
    // caption size. A width of 0 is skipped, because every text would count as too long for it.
    while (width > 0.0f && text->Layout().Size().x > width && text->FontSize() > Theme::captionSize)
      text->SetFontSize(text->FontSize() - 2.0f);
  }
  if (zLabel) zLabel->SetText(reading.z);
  if (measuredLabel) measuredLabel->SetText(reading.measured);
}
