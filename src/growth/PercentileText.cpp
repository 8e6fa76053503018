#include "growth/PercentileText.h"

#include "children/ChildScreen.h"
#include "data/DatabaseManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/widgets/Text.h"
#include "growth/ChartAxes.h"
#include "growth/GrowthCurve.h"
#include "growth/GrowthSeries.h"
#include "growth/GrowthService.h"
#include "growth/GrowthStandard.h"

std::string PercentileText::Compute() const {
  const ChildScreen* child = ChildScreen::Instance.Get();
  DatabaseManager* data = DatabaseManager::instance.Get();
  const GrowthStandard* standard = reference ? &reference->Reference() : nullptr;
  if (!standard || !standard->Loaded() || !child || !child->childCpy || !data || !data->sqlManager) return "";
  const std::vector<StoredSample> rows =
      GrowthSeries::Read(*data->sqlManager, table, column, child->childCpy->Get("_id"));
  // The curve's sort and its rules for unusable rows; the axes do not matter here.
  const GrowthCurvePoints curve = GrowthCurve::Build(rows, ChartAxes(0, 0.0f, 1.0f), 1.0f, nullptr);
  if (curve.samples.empty()) return "";
  const GrowthSample& newest = curve.samples.back();
  std::string sex;
  if (const auto* s = std::get_if<std::string>(&child->childCpy->Get("sex"))) sex = *s;
  const GrowthMeasure measure = column == "weight" ? GrowthMeasure::Weight : GrowthMeasure::Length;
  const auto z = standard->ZScore(sex, measure, newest.age, newest.data);
  return z ? GrowthStandard::Label(*z, GetWorld().Numbers()) : "";
}

void PercentileText::OnCreate() {
  if (Text* text = GetNode().GetInChildren<Text>()) text->SetText(Compute());
}
