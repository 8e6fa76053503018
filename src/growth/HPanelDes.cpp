#include "growth/HPanelDes.h"

#include <cmath>

#include "children/ChildScreen.h"
#include "data/DatabaseManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "growth/BandFill.h"
#include "growth/ChartClip.h"
#include "growth/DashedPolyline.h"
#include "growth/GrowthBands.h"
#include "growth/GrowthCurve.h"
#include "growth/GrowthSeries.h"
#include "growth/GrowthService.h"
#include "growth/GrowthStandard.h"
#include "ui/AppTheme.h"

namespace {

constexpr Color kMedian = Color::Hex(0x7A7169);
constexpr Color kOuter = Color::Hex(0xC9C0B6);
constexpr float kMarkerRatio = 0.6666667f;

std::string StoredCurrent(const ChildScreen* child, const std::string& column, const Numbers& numbers) {
  if (!child || !child->childCpy) return "";
  return GrowthSeries::CellText(child->childCpy->Get(column), numbers);
}

}  // namespace

ChartAxes HPanelDes::Axes() const {
  World& world = GetWorld();
  const ChildScreen* child = ChildScreen::Instance.Get();
  return ChartAxes::FromText(child ? child->Age : 0, StoredCurrent(child, column, world.Numbers()), world.Numbers(),
                             GrowthSeries::ToDisplay(world.Prefs(), column));
}

std::string HPanelDes::MarkerText() const {
  World& world = GetWorld();
  const std::string stored = StoredCurrent(ChildScreen::Instance.Get(), column, world.Numbers());
  const float value = world.Numbers().ParseFloat(stored, true).value_or(0.0f);
  const float display = value * GrowthSeries::ToDisplay(world.Prefs(), column);
  if (!std::isfinite(display)) return ChildScreen::kNoValue;
  return world.Numbers().FormatFloat(static_cast<float>(Numbers::Round2(display)));
}

void HPanelDes::OnCreate() {
  DrawLines();
  DrawNumbers();
}

void HPanelDes::DrawLines() {
  if (!myGrid || !gridLineTemplate) return;
  const ChartAxes axes = Axes();
  // Behind the curves: the lines are appended, then what the grid held moves after them.
  std::vector<Node*> before;
  for (size_t i = 0; i < myGrid->ChildCount(); ++i) before.push_back(&myGrid->Child(i));
  const auto add = [&](const std::string& name, Vec2 a, Vec2 b) {
    Node& n = gridLineTemplate(*myGrid);
    n.SetName(name);
    n.SetRect(Rect::Fill());
    if (auto* p = n.Get<Polyline>()) p->SetPoints({a, b});
  };
  for (const AxisTick& tick : axes.AgeTicks()) add("grid-age-" + tick.Name(), {tick.t, 0.0f}, {tick.t, 1.0f});
  for (const AxisTick& tick : axes.ValueTicks()) add("grid-value-" + tick.Name(), {0.0f, tick.t}, {1.0f, tick.t});
  for (Node* n : before) n->SetAsLastSibling();
}

void HPanelDes::DrawNumbers() {
  const ChartAxes axes = Axes();
  const Numbers& numbers = GetWorld().Numbers();
  newMaxAge = axes.MaxAgeMonths();
  newMaxHeight = axes.MaxValue();
  if (!labelTemplate) return;
  if (oxCan)
    for (const AxisTick& tick : axes.AgeTicks()) {
      Node& n = labelTemplate(*oxCan);
      n.SetName("age-" + tick.Name());
      const WorldRect box = oxCan->GetWorldRect();
      n.SetOffset({tick.t * box.width, -0.5f * n.GetRect().size.y});
      if (auto* t = n.GetInChildren<Text>()) t->SetText(numbers.FormatDouble(tick.label));
    }
  if (oyCan)
    for (const AxisTick& tick : axes.ValueTicks()) {
      Node& n = labelTemplate(*oyCan);
      n.SetName("value-" + tick.Name());
      const WorldRect box = oyCan->GetWorldRect();
      n.SetOffset({-0.5f * n.GetRect().size.x, tick.t * box.height});
      if (auto* t = n.GetInChildren<Text>()) t->SetText(numbers.FormatDouble(tick.label));
    }
}

void HPanelDes::OnStart() { StartRoutine(Plot()); }

void HPanelDes::DrawBands(const ChartAxes& axes) {
  const GrowthStandard* standard = reference ? &reference->Reference() : nullptr;
  if (!myGrid || !standard || !standard->Loaded()) return;
  const ChildScreen* child = ChildScreen::Instance.Get();
  std::string sex;
  if (child && child->childCpy)
    if (const auto* s = std::get_if<std::string>(&child->childCpy->Get("sex"))) sex = *s;
  const GrowthMeasure measure = column == "weight" ? GrowthMeasure::Weight : GrowthMeasure::Length;
  const GrowthBandPoints bands =
      GrowthBands::Build(*standard, sex, measure, axes, GrowthSeries::ToDisplay(GetWorld().Prefs(), column));
  if (bands.lines[0].empty()) return;

  Node& layer = myGrid->AddChild("who-bands");
  layer.SetRect(Rect::Fill());
  layer.Add<ChartClip>();
  // Behind the child's curve and its marker, in front of the grid lines.
  int firstCurve = static_cast<int>(myGrid->ChildCount()) - 1;
  for (size_t i = 0; i < myGrid->ChildCount(); ++i)
    if (myGrid->Child(i).Name().rfind("grid-", 0) != 0) {
      firstCurve = static_cast<int>(i);
      break;
    }
  layer.SetSiblingIndex(firstCurve);

  Node& middle = layer.AddChild("who-p15-p85");
  middle.SetRect(Rect::Fill());
  BandFill& fill = middle.Add<BandFill>();
  fill.SetColor(Theme::accent.WithAlpha(0.12f));
  fill.SetLines(bands.lines[1], bands.lines[3]);
  const auto lineNode = [&](const char* name, const std::vector<Vec2>& points, bool dashed) {
    Node& n = layer.AddChild(name);
    n.SetRect(Rect::Fill());
    Polyline& p = dashed ? n.Add<DashedPolyline>() : n.Add<Polyline>();
    p.SetColor(dashed ? kOuter : kMedian);
    p.SetLineWidth(dashed ? 2.0f : 3.0f);
    p.SetPoints(points);
  };
  lineNode("who-p3", bands.lines[0], true);
  lineNode("who-p97", bands.lines[4], true);
  lineNode("who-p50", bands.lines[2], false);
}

Routine HPanelDes::Plot() {
  World& world = GetWorld();
  const ChartAxes axes = Axes();
  const float toDisplay = GrowthSeries::ToDisplay(world.Prefs(), column);
  DrawBands(axes);

  heightList.clear();
  const ChildScreen* child = ChildScreen::Instance.Get();
  DatabaseManager* data = DatabaseManager::instance.Get();
  std::optional<Vec2> newest;
  rap = kMarkerRatio;
  if (child && child->childCpy && data && data->sqlManager) {
    const std::vector<StoredSample> rows =
        GrowthSeries::Read(*data->sqlManager, table, column, child->childCpy->Get("_id"));
    const GrowthCurvePoints curve = GrowthCurve::Build(rows, axes, toDisplay, &world.Log());
    for (const GrowthSample& s : curve.samples) heightList.push_back(myPair{s.age, s.data});
    if (!heightList.empty() && line && myGrid) {
      arr = curve.points;
      Node& ln = line->GetNode();
      if (ln.Parent() != myGrid.Get()) ln.SetParent(*myGrid);
      ln.SetRect(Rect::Fill());
      line->SetPoints(arr);
      newest = arr.back();
    }
  }
  rap *= 0.2f;
  world.Log().Write("marker ratio " + world.Numbers().FormatFloat(rap));
  newMaxAge = axes.MaxAgeDays();
  if (!newest && child) {
    // No samples: the marker stands at the current value at today's age, when there is one.
    const std::string stored = StoredCurrent(child, column, world.Numbers());
    const float value = world.Numbers().ParseFloat(stored, true).value_or(0.0f);
    if (value != 0.0f && std::isfinite(value * toDisplay * 1.5f))
      newest = Vec2{std::clamp(axes.X(static_cast<float>(child->Age)), 0.0f, 1.0f), axes.Y(value * toDisplay)};
  }
  co_await EndOfFrame();
  if (newest) PlaceMarker(*newest);
}

void HPanelDes::PlaceMarker(Vec2 at) {
  Node* carrier = lineCan ? lineCan.Get() : myGrid.Get();
  if (!carrier) return;
  const WorldRect grid = carrier->GetWorldRect();
  const float w = grid.width, h = grid.height;
  Node& marker = carrier->AddChild("marker");
  Rect place = Rect::At(at, {rap * h, rap * h});
  place.pivot = {0.5f, 0.5f};
  marker.SetRect(place);
  Node& dot = marker.AddChild("marker-dot");
  dot.SetRect(Rect::At({0.5f, 0.5f}, {22.0f, 22.0f}));
  Image& disc = dot.Add<Image>();
  disc.SetColor(line ? line->GetColor() : AppTheme::boy);
  disc.SetCornerRadius(11.0f);
  disc.SetRaycastTarget(false);
  if (triangle) {
    Node& tail = triangle(marker);
    tail.SetName("marker-tail");
    tail.SetRect(Rect::At({0.5f, 0.5f}, {0.5f * rap * w, 0.5f * rap * h}, {0.0f, 0.5f * rap * h}));
    if (circle) {
      Node& head = circle(tail);
      head.SetName("marker-head");
      head.SetRect(Rect::At({0.5f, 1.0f}, {1.3f * rap * h, 0.6f * rap * h}, {0.0f, 0.3f * rap * h}));
      if (auto* t = head.GetInChildren<Text>()) t->SetText(MarkerText());
    }
  }
}
