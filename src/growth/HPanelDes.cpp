// SPDX-License-Identifier: Apache-2.0
#include "growth/HPanelDes.h"

#include <algorithm>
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
#include "growth/BandLabels.h"
#include "growth/ChartClip.h"
#include "growth/ChartDots.h"
#include "growth/ChartPoint.h"
#include "growth/DashedPolyline.h"
#include "growth/FollowUp.h"
#include "growth/GrowthBands.h"
#include "growth/GrowthCurve.h"
#include "growth/GrowthSeries.h"
#include "growth/GrowthService.h"
#include "growth/GrowthStandard.h"
#include "growth/MeasuredDate.h"
#include "growth/PercentileWords.h"
#include "i18n/FillIn.h"
#include "i18n/LanguageManager.h"
#include "ui/AppTheme.h"

namespace {

constexpr Color kMedian = Color::Hex(0x7A7169);
constexpr Color kOuter = Color::Hex(0xB5AA9E);
constexpr Color kMiddle = Color::Hex(0xE0893A);  // the P15-P85 band's edges
constexpr float kBandLabelHeight = 22.0f;
constexpr float kDotSize = 12.0f;
constexpr float kFocusDotSize = 18.0f;  // the dot of the point with the focus
constexpr float kPointHitSize = 36.0f;
// Dots closer than this (canvas units, at least a device pixel each) lie on the line already.
constexpr float kMinDotSpacing = 4.0f;
// How far a drawn line may stray from the points it stands for: well under a device pixel.
constexpr float kLineTolerance = 0.05f;

std::string SexOf(const ChildScreen* child) {
  if (child && child->childCpy)
    if (const auto* s = std::get_if<std::string>(&child->childCpy->Get("sex"))) return *s;
  return "";
}

std::string StoredCurrent(const ChildScreen* child, const std::string& column, const Numbers& numbers) {
  if (!child || !child->childCpy) return "";
  return GrowthSeries::CellText(child->childCpy->Get(column), numbers);
}

// The days the current child's chart is moved back by while it is followed at a corrected age.
int CorrectionDays() {
  const auto child = FollowUp::Current();
  return child ? child->correctionDays : 0;
}

int ChartAge(const ChildScreen& child) { return std::max(0, child.Age - CorrectionDays()); }

}  // namespace

ChartAxes HPanelDes::Axes() const {
  World& world = GetWorld();
  const ChildScreen* child = ChildScreen::Instance.Get();
  return ChartAxes::FromText(child ? ChartAge(*child) : 0, StoredCurrent(child, column, world.Numbers()),
                             world.Numbers(), GrowthSeries::ToDisplay(world.Prefs(), column));
}

std::string HPanelDes::MarkerText() const {
  World& world = GetWorld();
  const std::string stored = StoredCurrent(ChildScreen::Instance.Get(), column, world.Numbers());
  const float value = world.Numbers().ParseFloat(stored, true).value_or(0.0f);
  const float display = value * GrowthSeries::ToDisplay(world.Prefs(), column);
  if (!std::isfinite(display)) return ChildScreen::kNoValue;
  return GrowthSeries::ValueText(world.Prefs(), column, value, world.Numbers());
}

void HPanelDes::OnCreate() { Create(); }

void HPanelDes::Create() {
  if (created_) return;
  created_ = true;
  // Everything drawn on the plot stays on it, whatever the values.
  if (Node* plot = lineCan ? lineCan.Get() : myGrid.Get(); plot && !plot->Get<ChartClip>()) plot->Add<ChartClip>();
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

void HPanelDes::OnStart() {
  if (!built_) StartRoutine(Plot());
}

void HPanelDes::BuildAhead() {
  Create();
  PlotNow();
}

void HPanelDes::DrawBandsAhead() {
  if (built_ || bandsDrawn_) return;
  Create();
  bandsDrawn_ = true;
  DrawBands(Axes());
}

void HPanelDes::DrawBands(const ChartAxes& axes) {
  const GrowthStandard* standard = reference ? &reference->Reference() : nullptr;
  if (!myGrid || !standard || !standard->Loaded()) return;
  const std::string sex = SexOf(ChildScreen::Instance.Get());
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
  const WorldRect box = layer.GetWorldRect();
  const auto lineNode = [&](const char* name, const std::vector<Vec2>& points, bool dashed) {
    Node& n = layer.AddChild(name);
    n.SetRect(Rect::Fill());
    Polyline& p = dashed ? n.Add<DashedPolyline>() : n.Add<Polyline>();
    p.SetColor(dashed ? kOuter : kMedian);
    p.SetLineWidth(dashed ? 2.0f : 3.0f);
    // A point a day is far more than the curve needs to look the same.
    p.SetPoints(GrowthCurve::Simplify(points, {box.width, box.height}, kLineTolerance));
  };
  lineNode("who-p3", bands.lines[0], true);
  lineNode("who-p97", bands.lines[4], true);
  lineNode("who-p50", bands.lines[2], false);
  LabelBands(layer, bands);
}

void HPanelDes::LabelBands(Node& layer, const GrowthBandPoints& bands) {
  // At the right end of each line, in its colour, moved apart where the lines run close.
  const float h = layer.GetWorldRect().height;
  const Color colors[5] = {kOuter, kMiddle, kMedian, kMiddle, kOuter};
  std::vector<float> wanted;
  for (const auto& line : bands.lines)
    wanted.push_back(std::clamp(line.back().y * h, 0.5f * kBandLabelHeight, h - 0.5f * kBandLabelHeight));
  const std::vector<float> centres =
      SpreadApart(wanted, kBandLabelHeight, 0.5f * kBandLabelHeight, h - 0.5f * kBandLabelHeight);
  for (size_t i = 0; i < bands.lines.size(); ++i) {
    std::string name = GrowthStandard::kPercentiles[i].name;
    Node& n = layer.AddChild("who-label-" + std::string(1, 'p') + name.substr(1));
    Rect r = Rect::At({std::clamp(bands.lines[i].back().x, 0.0f, 1.0f), 0.0f}, {56.0f, kBandLabelHeight},
                      {-6.0f, centres[i]});
    r.pivot = {1.0f, 0.5f};
    n.SetRect(r);
    Text& t = n.Add<Text>();
    t.SetText(name);
    t.SetFontSize(Theme::captionSize - 5);
    t.SetWeight(FontWeight::Bold);
    t.SetColor(colors[i]);
    t.SetAlign(TextAlign::Right);
  }
}

Routine HPanelDes::Plot() {
  PlotNow();
  co_return;
}

void HPanelDes::PlotNow() {
  if (built_) return;
  built_ = true;
  World& world = GetWorld();
  const ChartAxes axes = Axes();
  const float toDisplay = GrowthSeries::ToDisplay(world.Prefs(), column);
  if (!bandsDrawn_) DrawBands(axes);
  bandsDrawn_ = true;

  heightList.clear();
  const ChildScreen* child = ChildScreen::Instance.Get();
  DatabaseManager* data = DatabaseManager::instance.Get();
  std::optional<Vec2> newest;
  rap = kMarkerRatio;
  if (child && child->childCpy && data && data->sqlManager) {
    const std::vector<StoredSample> rows =
        GrowthSeries::Read(*data->sqlManager, table, column, child->childCpy->Get("_id"));
    // In stored age order. A child followed at a corrected age is charted that many days earlier
    // (never before birth), which keeps the order; the points' labels keep the stored days.
    // Thousands of rows: each vector here is made once and moved on, never copied.
    GrowthCurvePoints stored = GrowthCurve::Build(rows, axes, toDisplay, &world.Log());
    const int shift = CorrectionDays();
    GrowthCurvePoints shifted;
    if (shift != 0) {
      std::vector<GrowthSample> charted = stored.samples;
      for (GrowthSample& s : charted) s.age = std::max(0, s.age - shift);
      shifted = GrowthCurve::Build(std::move(charted), axes, toDisplay);
    }
    GrowthCurvePoints& curve = shift == 0 ? stored : shifted;
    heightList.reserve(curve.samples.size());
    for (const GrowthSample& s : curve.samples) heightList.push_back(myPair{s.age, s.data});
    if (!heightList.empty() && line && myGrid) {
      arr = std::move(curve.points);
      Node& ln = line->GetNode();
      if (ln.Parent() != myGrid.Get()) ln.SetParent(*myGrid);
      ln.SetRect(Rect::Fill());
      // Two columns a canvas unit are finer than any pixel the chart is drawn at.
      const WorldRect box = myGrid->GetWorldRect();
      const int columns = static_cast<int>(std::ceil(box.width * 2.0f));
      line->SetPoints(GrowthCurve::Simplify(GrowthCurve::Thin(arr, columns), {box.width, box.height}, kLineTolerance));
      newest = Vec2{arr.back().x, std::clamp(arr.back().y, 0.0f, 1.0f)};  // the marker stays on the plot
      DrawPoints(arr, curve.samples, stored.samples);
    }
  }
  if (heightList.empty()) ShowHint();
  rap *= 0.2f;
  world.Log().Write("marker ratio " + world.Numbers().FormatFloat(rap));
  newMaxAge = axes.MaxAgeDays();
  // In the same frame as the curve: the first frame drawn shows both.
  if (newest) PlaceMarker(*newest);
}

std::vector<size_t> HPanelDes::SpacedPoints(const std::vector<Vec2>& points, Vec2 size, float spacing) {
  std::vector<size_t> kept;
  if (points.empty()) return kept;
  const auto apart = [&](size_t a, size_t b) {
    const float dx = (points[a].x - points[b].x) * size.x, dy = (points[a].y - points[b].y) * size.y;
    return dx * dx + dy * dy >= spacing * spacing;
  };
  const size_t last = points.size() - 1;
  for (size_t i = 0; i < last; ++i) {
    // The points go left to right: only the kept ones less than `spacing` to the left can be near.
    bool far = apart(i, last);
    for (size_t k = kept.size(); far && k-- > 0;) {
      if ((points[i].x - points[kept[k]].x) * size.x >= spacing) break;
      far = apart(i, kept[k]);
    }
    if (far) kept.push_back(i);
  }
  kept.push_back(last);  // the newest always, under the marker
  return kept;
}

std::string HPanelDes::PointText(const GrowthSample& s, int storedAge) const {
  World& world = GetWorld();
  const Numbers& numbers = world.Numbers();
  const ChildScreen* child = ChildScreen::Instance.Get();
  std::string text;
  if (child && child->childCpy)
    if (const auto* birth = std::get_if<std::string>(&child->childCpy->Get("birth_date")))
      if (const auto day = MeasuredOn(*birth, storedAge))
        text = numbers.Dates().FormatMedium(day->year, day->month, day->day);
  if (!text.empty()) text += " \xC2\xB7 ";
  text += GrowthSeries::ValueText(world.Prefs(), column, s.data, numbers);
  if (!GrowthSeries::InPoundsAndOunces(world.Prefs(), column))
    text += " " + LanguageManager::TextOf(GrowthSeries::UnitKey(world.Prefs(), column));
  const GrowthStandard* standard = reference ? &reference->Reference() : nullptr;
  if (!standard || !standard->Loaded()) return text;
  const GrowthMeasure measure = column == "weight" ? GrowthMeasure::Weight : GrowthMeasure::Length;
  const auto z = standard->ZScore(SexOf(child), measure, s.age, s.data);
  if (!z) return text;
  const LanguageManager* language = LanguageManager::instance.Get();
  const PercentileReading r = ReadPercentile(*z, numbers, language ? language->languageTag : "",
                                             LanguageManager::TextOf(TextKeys::growthPercentileWords));
  return r.words.empty() ? text : text + " \xC2\xB7 " + r.words;
}

void HPanelDes::DrawPoints(const std::vector<Vec2>& points, const std::vector<GrowthSample>& samples,
                           const std::vector<GrowthSample>& stored) {
  Node* plot = lineCan ? lineCan.Get() : myGrid.Get();
  if (!plot) return;
  const WorldRect box = plot->GetWorldRect();
  const Color color = line ? line->GetColor() : AppTheme::boy;

  Node& layer = plot->AddChild("points");
  layer.SetRect(Rect::Fill());
  ChartDots& dots = layer.Add<ChartDots>();
  dots.SetColor(color);
  dots.holeColor = Theme::card;
  Node& over = labelCan ? *labelCan : *plot;
  Node& focus = over.AddChild("chart-point-focus");
  focus.SetRect(Rect::At({0.0f, 0.0f}, {kFocusDotSize, kFocusDotSize}));
  Image& focusDisc = focus.Add<Image>();
  focusDisc.SetColor(color);
  focusDisc.SetCornerRadius(0.5f * kFocusDotSize);
  focusDisc.SetRaycastTarget(false);
  Node& focusHole = focus.AddChild("off-axis");
  focusHole.SetRect(Rect::At({0.5f, 0.5f}, {0.5f * kDotSize, 0.5f * kDotSize}));
  Image& hole = focusHole.Add<Image>();
  hole.SetColor(Theme::card);
  hole.SetCornerRadius(0.25f * kDotSize);
  hole.SetRaycastTarget(false);
  focus.SetActive(false);
  Node& label = over.AddChild("chart-point-label");
  label.SetRect(Rect::At({0.0f, 0.0f}, {10.0f, 10.0f}));
  Image& labelBg = label.Add<Image>();
  labelBg.SetColor(Theme::textPrimary.WithAlpha(0.92f));
  labelBg.SetCornerRadius(10.0f);
  labelBg.SetRaycastTarget(false);
  Node& labelText = label.AddChild("text");
  labelText.SetRect(Rect::Fill());
  Text& lt = labelText.Add<Text>();
  lt.SetFontSize(Theme::captionSize - 4);
  lt.SetColor(Theme::onAccent);
  lt.SetAlign(TextAlign::Center);
  label.SetActive(false);

  // A value off the value axis stands on its edge as a ring, so that it can still be seen and
  // tapped. Dots are spaced where they are drawn: a run of values past the edge gives a row of
  // rings along it, not one ring per value on top of each other.
  const float inset = box.height > kDotSize ? (0.5f * kDotSize + 1.0f) / box.height : 0.0f;
  const auto onAxis = [](Vec2 p) { return p.y >= 0.0f && p.y <= 1.0f; };
  std::vector<Vec2> moved;
  if (!std::all_of(points.begin(), points.end(), onAxis)) {
    moved = points;
    for (Vec2& p : moved)
      if (!onAxis(p)) p.y = p.y > 1.0f ? 1.0f - inset : inset;
  }
  const std::vector<Vec2>& shown = moved.empty() ? points : moved;

  const Weak<HPanelDes> self(*this);
  for (size_t i : SpacedPoints(shown, {box.width, box.height}, kMinDotSpacing)) {
    Node& n = layer.AddChild("chart-point-" + std::to_string(i));
    const bool off = !onAxis(points[i]);
    Rect r = Rect::At(shown[i], {kPointHitSize, kPointHitSize});
    r.pivot = {0.5f, 0.5f};
    n.SetRect(r);
    n.Add<Image>().SetColor(Color::Hex(0xFFFFFF, 0.0f));  // the tap area
    // Drawn by the layer's ChartDots, with every other dot.
    Node& dot = n.AddChild("dot");
    dot.SetRect(Rect::At({0.5f, 0.5f}, {kDotSize, kDotSize}));
    if (off) {
      Node& hole = dot.AddChild("off-axis");
      hole.SetRect(Rect::At({0.5f, 0.5f}, {0.5f * kDotSize, 0.5f * kDotSize}));
    }
    ChartPoint& point = n.Add<ChartPoint>();
    point.index = static_cast<int>(i);
    // Written when first shown: dates and percentiles cost more than the dots.
    point.describe = [self, sample = samples[i], day = stored[i].age] {
      return self ? self->PointText(sample, day) : std::string();
    };
    point.label = Weak<Node>(label);
    point.dot = Weak<Node>(dot);
    point.focusDot = Weak<Node>(focus);
    point.focusedDotSize = kFocusDotSize;
    point.area = Weak<Node>(plot);
  }
}

void HPanelDes::ShowHint() {
  Node* plot = lineCan ? lineCan.Get() : myGrid.Get();
  if (!plot) return;
  // On a card-coloured pill, so that the bands behind it do not run through the words.
  const float room = plot->GetWorldRect().width - 40.0f;
  Node& n = plot->AddChild("chart-hint");
  n.SetRect(Rect::At({0.5f, 0.5f}, {room, 64.0f}));
  Image& back = n.Add<Image>();
  back.SetColor(Theme::card.WithAlpha(0.9f));
  back.SetCornerRadius(32.0f);
  back.SetRaycastTarget(false);
  Node& words = n.AddChild("text");
  words.SetRect(Rect::Fill());
  Text& t = words.Add<Text>();
  t.SetText(LanguageManager::TextOf(TextKeys::growthFirstHint));
  t.SetFontSize(Theme::bodySize);
  t.SetWeight(FontWeight::Bold);
  t.SetColor(Theme::textSecondary);
  t.SetAlign(TextAlign::Center);
  t.SetEllipsize(true);
  n.SetSize({std::min(room, t.Layout().Size().x + 48.0f), 64.0f});
}

Vec2 HPanelDes::MarkerTailSize(Vec2 plot, float ratio) { return {0.5f * ratio * plot.x, 0.5f * ratio * plot.y}; }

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
    const Vec2 size = MarkerTailSize({w, h}, rap);
    tail.SetRect(Rect::At({0.5f, 0.5f}, size, {0.0f, 0.5f * rap * h}));
    if (circle) {
      Node& head = circle(tail);
      head.SetName("marker-head");
      head.SetRect(Rect::At({0.5f, 1.0f}, {1.3f * rap * h, 0.6f * rap * h}, {0.0f, 0.3f * rap * h}));
      if (auto* t = head.GetInChildren<Text>()) {
        t->SetText(MarkerText());
        // A longer label ("17 lb 8 oz") widens the bubble around it.
        const float needed = t->Layout().Size().x + 24.0f;
        Rect r = head.GetRect();
        if (needed > r.size.x) {
          r.size.x = needed;
          head.SetRect(r);
        }
      }
    }
  }
}
