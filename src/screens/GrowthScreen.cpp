// SPDX-License-Identifier: Apache-2.0
#include "screens/GrowthScreen.h"

#include <functional>
#include <memory>
#include <string>

#include "children/ChildScreen.h"
#include "children/CorrectedAge.h"
#include "data/ChildAge.h"
#include "data/DatabaseManager.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "growth/ChartClip.h"
#include "growth/ChartReadAhead.h"
#include "growth/ChartSwitch.h"
#include "growth/CurveColor.h"
#include "growth/FollowUp.h"
#include "growth/GetText.h"
#include "growth/GraphicsPanelText.h"
#include "growth/GrowthSeries.h"
#include "growth/GrowthService.h"
#include "growth/GrowthStandard.h"
#include "growth/HEdit.h"
#include "growth/HPanelDes.h"
#include "growth/PercentileText.h"
#include "growth/Plausibility.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"
#include "screens/MeasurementSection.h"
#include "screens/ScreenKit.h"
#include "ui/AfterText.h"
#include "ui/AppTheme.h"
#include "ui/KeepOrChange.h"
#include "ui/PillFit.h"
#include "ui/ScreenNames.h"

namespace {

using kit::kCardWidth;
constexpr float kInset = 32.0f;
constexpr float kValueCardHeight = 204.0f;
constexpr float kChartCardTop = 280.0f + kValueCardHeight + 24.0f;
constexpr float kChartCardHeight = 1180.0f - kChartCardTop;
constexpr Color kGridColor = Color::Hex(0xEDE5DA);
// The plot within the chart card.
constexpr float kPlotLeft = 80.0f, kPlotTop = 60.0f;
constexpr float kPlotWidth = kCardWidth - kPlotLeft - 40.0f, kPlotHeight = kChartCardHeight - 178.0f;
constexpr const char* kMarkerTail = "sprites/growth/marker-tail.svg";
// How far the chart card's face lies within its edges: its square corners stay inside the
// rounded ones (a corner radius times 1 - 1/sqrt(2), and some).
constexpr float kFaceInset = 10.0f;
static_assert(kFaceInset > Theme::cornerRadius * 0.3f);

using kit::Label;
using kit::Panel;
using kit::Tint;
using kit::TopLeft;

Button& MakeButton(Node& n, Graphic& target) {
  Button& b = n.Add<Button>();
  b.SetColors(Tint());
  b.SetTargetGraphic(target);
  return b;
}

struct Series {
  std::string column;  // "height" / "weight"
  std::string table;   // "Height" / "Weight"
};

Series SeriesOf(GrowthMeasure measure) {
  return measure == GrowthMeasure::Weight ? Series{"weight", "Weight"} : Series{"height", "Height"};
}

Weak<GrowthService> Service() { return GrowthService::instance; }

// "Growth · Ana": the screen's title names the child when the child has a name.
std::string TitleOf(const ResultRow* child) {
  std::string title = LanguageManager::TextOf(TextKeys::growthTitle);
  if (child)
    if (const auto* name = std::get_if<std::string>(&child->Get("baby_name")); name && !name->empty())
      title += LanguageManager::TextOf(TextKeys::growthTitleSeparator) + *name;
  return title;
}

const GrowthStandard* Reference() {
  const GrowthService* service = GrowthService::instance.Get();
  return service ? &service->Reference() : nullptr;
}

void Switch(Node& screen, Node& heightPanel, Node& weightPanel, std::function<void(GrowthMeasure)> onShow) {
  Node& track = screen.AddChild("growth-switch");
  track.SetRect(TopLeft(Theme::margin, 160, kCardWidth, 88));
  Panel(track, Theme::field, 44);
  ChartSwitch& chooser = track.Add<ChartSwitch>();
  chooser.heightPanel = Weak<Node>(heightPanel);
  chooser.weightPanel = Weak<Node>(weightPanel);
  chooser.chosenColor = Theme::textPrimary;
  chooser.otherColor = Theme::textSecondary;
  const float half = (kCardWidth - 16) / 2;
  const char* names[2] = {"growth-height", "growth-weight"};
  const TextKey keys[2] = {TextKeys::growthHeight, TextKeys::growthWeight};
  const GrowthMeasure measures[2] = {GrowthMeasure::Length, GrowthMeasure::Weight};
  for (int i = 0; i < 2; ++i) {
    Node& n = track.AddChild(names[i]);
    n.SetRect(TopLeft(8 + i * half, 8, half, 72));
    Image& hit = Panel(n, Color::Hex(0xFFFFFF, 0.0f), 36);
    Node& pill = n.AddChild("selected");
    pill.SetRect(Rect::Fill());
    Panel(pill, Theme::card, 36);
    Text& t = Label(n, "label", Rect::Fill(), keys[i], Theme::bodySize, Theme::textPrimary, FontWeight::Bold);
    t.SetAlign(TextAlign::Center);
    (i == 0 ? chooser.heightPill : chooser.weightPill) = Weak<Node>(pill);
    (i == 0 ? chooser.heightLabel : chooser.weightLabel) = Weak<Text>(t);
    Weak<ChartSwitch> ref(chooser);
    MakeButton(n, hit).AddOnClick([ref, measure = measures[i], onShow] {
      const bool changed = measure != ChartSwitch::Remembered();
      if (ref) ref->Show(measure);
      if (changed && onShow) onShow(measure);
    });
  }
  chooser.Show(ChartSwitch::Remembered());
}

// The current value with its unit and percentile, the edit button and the hidden entry field.
void ValueCard(World& world, Node& panel, const Series& s, ChildScreen& child, GraphicsPanelText& values,
               KeepOrChange& ask) {
  Node& card = panel.AddChild(s.column + "-card");
  card.SetRect(TopLeft(Theme::margin, 280, kCardWidth, kValueCardHeight));
  Panel(card, Theme::card, Theme::cornerRadius, true);

  Node& value = card.AddChild(s.column + "-value");
  value.SetRect(TopLeft(kInset, 24, 300, 88));
  Text& number = Label(value, "number", Rect::Fill(), "", 72, Theme::textPrimary, FontWeight::Bold);
  (s.column == "height" ? values.heightPan : values.weightPan) = Weak<Node>(value);
  Text& unit = Label(card, s.column + "-unit", TopLeft(kInset, 52, 120, 48),
                     GrowthSeries::UnitKey(world.Prefs(), s.column), Theme::bodySize + 4, Theme::textSecondary);
  AfterText& follow = unit.GetNode().Add<AfterText>();
  follow.number = Weak<Text>(number);
  follow.gap = kInset + 10;  // the number's node starts at the card's inset

  // "12th percentile", the z smaller just after it, and below them the day it was measured.
  Node& pct = card.AddChild(s.column + "-percentile");
  pct.SetRect(TopLeft(kInset, 116, kCardWidth - 2 * kInset, 40));
  Text& pctText = pct.Add<Text>();
  pctText.SetFontSize(Theme::captionSize + 4);
  pctText.SetColor(Theme::textPrimary);
  pctText.SetWeight(FontWeight::Bold);
  Text& zText =
      Label(card, s.column + "-z", TopLeft(kInset, 118, 200, 40), "", Theme::captionSize, Theme::textSecondary);
  AfterText& besideWords = zText.GetNode().Add<AfterText>();
  besideWords.number = Weak<Text>(pctText);
  besideWords.gap = 12.0f;
  Text& measured = Label(card, s.column + "-measured", TopLeft(kInset, 154, kCardWidth - 2 * kInset, 34), "",
                         Theme::captionSize, Theme::textSecondary);
  PercentileText& percentile = pct.Add<PercentileText>();
  percentile.table = s.table;
  percentile.column = s.column;
  percentile.reference = Service();
  percentile.zLabel = Weak<Text>(zText);
  percentile.measuredLabel = Weak<Text>(measured);

  // The entry: a decimal field over the number, opened by the edit button.
  Node& input = card.AddChild(s.column + "-input");
  input.SetRect(TopLeft(kInset - 8, 24, 400, 96));
  Panel(input, Theme::field, 22);
  InputField& field = input.Add<InputField>();
  field.SetContentType(ContentType::DecimalNumber);
  field.SetCharacterLimit(8);
  field.SetEscapeToScreen(true);  // Escape leaves the screen, which ends the edit
  Rect inner = Rect::Fill();
  inner.size = {-40.0f, 0.0f};
  Text& placeholder = Label(input, "placeholder", inner, TextKeys::growthTypeValue, Theme::bodySize,
                            Theme::textSecondary.WithAlpha(0.7f));
  Text& typed = Label(input, "text", inner, "", 48, Theme::textPrimary, FontWeight::Bold);
  field.SetTextComponent(typed);
  field.SetPlaceholder(placeholder);
  input.SetActive(false);

  GetText& entry = input.Add<GetText>();
  entry.maininput = Weak<InputField>(field);
  entry.cscreen = Weak<ChildScreen>(child);
  entry.update = s.column;
  entry.bindEndEdit = true;
  // After an entry the parent stays here, with the value, the chart and the list refreshed.
  entry.reloadScreen = ScreenNames::growth;
  Text& refused = Label(card, s.column + "-message", TopLeft(kInset + 410, 116, kCardWidth - kInset - 420, 48), "",
                        Theme::captionSize, Theme::error, FontWeight::SemiBold);
  refused.SetWrap(true);
  entry.message = Weak<Text>(refused);
  // A save that fails is said in the same place, in its own label.
  Text& saveError = Label(card, "save-error", TopLeft(kInset + 410, 116, kCardWidth - kInset - 420, 48), "",
                          Theme::captionSize, Theme::error, FontWeight::SemiBold);
  saveError.SetWrap(true);
  saveError.GetNode().SetActive(false);
  entry.saveError = Weak<Text>(saveError);
  entry.refusedText = LanguageManager::TextOf(TextKeys::measurementRefused);
  entry.failedText = LanguageManager::TextOf(TextKeys::measurementFailed);
  entry.ask = Weak<KeepOrChange>(ask);
  entry.farOutside = [column = s.column](double metric) {
    const auto child = FollowUp::Current();
    if (!child) return false;
    const GrowthMeasure measure = column == "weight" ? GrowthMeasure::Weight : GrowthMeasure::Length;
    return Plausibility::Check(Reference(), child->sex, measure, child->ChartAge(child->ageDays), metric) ==
           Plausibility::Verdict::FarOutside;
  };

  Node& edit = card.AddChild(s.column + "-edit");
  edit.SetRect(TopLeft(kCardWidth - kInset - 136, 30, 136, Theme::touchHeight));
  Image& editBg = Panel(edit, Theme::accent, Theme::touchHeight / 2);
  editBg.SetShadow(Theme::PillShadow());
  Button& editButton = MakeButton(edit, editBg);
  Text& editLabel =
      Label(edit, "label", Rect::Fill(), TextKeys::growthEdit, Theme::bodySize, Theme::onAccent, FontWeight::Bold);
  editLabel.SetAlign(TextAlign::Center);
  PillFit& fit = edit.Add<PillFit>();  // "Modifică" needs a wider pill than "Edit"
  fit.label = Weak<Text>(editLabel);
  fit.keep = PillFit::Keep::Right;
  fit.maxWidth = 220.0f;
  HEdit& opener = edit.Add<HEdit>();
  opener.field = Weak<InputField>(field);
  Weak<HEdit> openerRef(opener);
  editButton.AddOnClick([openerRef] {
    if (openerRef) openerRef->OnClick();
  });
}

}  // namespace

bool FollowedAtCorrectedAge(World& world, const ResultRow* row) {
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!row || !data || !data->IsUsable()) return false;
  const auto* id = std::get_if<int32_t>(&row->Get("_id"));
  const auto* birth = std::get_if<std::string>(&row->Get("birth_date"));
  if (!id || !birth) return false;
  const auto age = ChildAge::Of(*birth, world.Clock().Now());
  return age && CorrectedAge::CorrectionDays(data->Profile(*id).GestationWeeks(), age->days) > 0;
}

Node& BuildChartCard(Node& panel, GrowthMeasure measure, Color curveColor, bool correctedAge) {
  World& world = *panel.GetWorld();
  const Series s = SeriesOf(measure);
  Node& card = panel.AddChild(s.column + "-chart-card");
  card.SetRect(TopLeft(Theme::margin, kChartCardTop, kCardWidth, kChartCardHeight));
  Panel(card, Theme::card, Theme::cornerRadius, true);
  // Thousands of points and the WHO curves: drawn once, then painted from the kept image until
  // something on the card changes. The kept layer is the card's face, a square within its
  // rounded corners, without its shadow: drawing the shadow and the rounded fill into the image
  // took most of the time making it, and both lie where nothing of the chart is drawn. The
  // face clips what it holds; nothing lies that close to the card's edge.
  Node& face = card.AddChild(s.column + "-chart-face");
  Rect faceRect = Rect::Fill();
  faceRect.size = {-2 * kFaceInset, -2 * kFaceInset};
  face.SetRect(faceRect);
  Panel(face, Theme::card, 0.0f, false);
  face.Add<ChartClip>();
  face.SetCachedLayer(true);
  // The card's own rectangle again, so that what the face holds is placed on the card.
  Node& content = face.AddChild(s.column + "-chart-content");
  Rect contentRect = Rect::Fill();
  contentRect.size = {2 * kFaceInset, 2 * kFaceInset};
  content.SetRect(contentRect);
  Label(content, "unit-title", TopLeft(24, 10, 120, 36), GrowthSeries::UnitKey(world.Prefs(), s.column),
        Theme::captionSize, Theme::textSecondary);
  Text& ageTitle = Label(content, "age-title", TopLeft(0, kChartCardHeight - 62, kCardWidth, 40),
                         correctedAge ? TextKeys::growthCorrectedAgeAxis : TextKeys::growthAgeAxis, Theme::captionSize,
                         Theme::textSecondary);
  ageTitle.SetAlign(TextAlign::Center);

  Node& chart = content.AddChild(s.column + "-chart");
  chart.SetRect(TopLeft(kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight));
  // The axes behind the plot, so that the plot's clip does not halve them.
  Node& axisNode = chart.AddChild("axes");
  axisNode.SetRect(Rect::Fill());
  Polyline& axis = axisNode.Add<Polyline>();
  axis.SetColor(Theme::textSecondary);
  axis.SetLineWidth(2.0f);
  axis.SetPoints({{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});
  Node& grid = chart.AddChild("grid");
  grid.SetRect(Rect::Fill());

  Node& lineNode = grid.AddChild("curve");
  lineNode.SetRect(Rect::Fill());
  const Color childColor = curveColor;
  Polyline& curve = lineNode.Add<Polyline>();
  curve.SetColor(childColor);
  curve.SetLineWidth(5.0f);

  Node& ox = chart.AddChild("age-labels");
  Rect oxRect = Rect::Fill();
  oxRect.offset = {0.0f, -10.0f};
  ox.SetRect(oxRect);
  Node& oy = chart.AddChild("value-labels");
  Rect oyRect = Rect::Fill();
  oyRect.offset = {-12.0f, 0.0f};
  oy.SetRect(oyRect);

  // Over the card, not in it: a point's label comes and goes without drawing the chart again.
  Node& overlay = panel.AddChild(s.column + "-chart-overlay");
  overlay.SetRect(card.GetRect());
  Node& overPlot = overlay.AddChild(s.column + "-chart-labels");
  overPlot.SetRect(chart.GetRect());

  HPanelDes& plot = chart.Add<HPanelDes>();
  plot.labelCan = Weak<Node>(overPlot);
  plot.table = s.table;
  plot.column = s.column;
  plot.myGrid = Weak<Node>(grid);
  plot.lineCan = Weak<Node>(grid);
  plot.line = Weak<Polyline>(curve);
  plot.oxCan = Weak<Node>(ox);
  plot.oyCan = Weak<Node>(oy);
  plot.reference = Service();
  plot.gridLineTemplate = MakeNodeTemplate("grid-line", Rect::Fill(), [](Node& n) {
    Polyline& p = n.Add<Polyline>();
    p.SetColor(kGridColor);
    p.SetLineWidth(2.0f);
  });
  Rect labelRect = Rect::At({0.0f, 0.0f}, {72.0f, 36.0f});
  labelRect.pivot = {0.5f, 0.5f};
  plot.labelTemplate = MakeNodeTemplate("label", labelRect, [](Node& n) {
    Text& t = n.Add<Text>();
    t.SetFontSize(Theme::captionSize);
    t.SetColor(Theme::textSecondary);
    t.SetAlign(TextAlign::Center);
  });
  plot.triangle = MakeNodeTemplate("marker-tail", Rect{}, [childColor](Node& n) {
    Image& tail = n.Add<Image>();
    tail.SetSprite(kMarkerTail);
    tail.SetColor(childColor);
    tail.SetRaycastTarget(false);
  });
  plot.circle = MakeNodeTemplate("marker-head", Rect{}, [childColor](Node& n) {
    Image& bubble = n.Add<Image>();
    bubble.SetColor(childColor);
    bubble.SetCornerRadius(18.0f);
    bubble.SetRaycastTarget(false);
    Node& label = n.AddChild("marker-value");
    label.SetRect(Rect::Fill());
    Text& t = label.Add<Text>();
    t.SetFontSize(Theme::captionSize);
    t.SetColor(Theme::onAccent);
    t.SetWeight(FontWeight::Bold);
    t.SetAlign(TextAlign::Center);
  });
  ;
  return card;
}

void QueueGrowthWarmUp(World& world) {
  // On whole and half pixels, as the page may place them.
  for (float height : {kValueCardHeight, kChartCardHeight})
    world.QueueWarmUp([height](Canvas& canvas) {
      for (float dx : {0.0f, 1.0f})
        for (float dy : {0.0f, 1.0f})
          canvas.DrawShadow({8.0f + dx, 8.0f + dy, kCardWidth, height}, Theme::cornerRadius, Theme::CardShadow(), true);
    });
  const Vec2 tail = HPanelDes::MarkerTailSize({kPlotWidth, kPlotHeight});
  for (Color color : {AppTheme::boy, AppTheme::girl})
    world.QueueWarmUp([tail, color](Canvas& canvas) {
      canvas.DrawSprite(kMarkerTail, {0.0f, 0.0f, tail.x, tail.y}, color);
    });
}

void BuildGrowthScreen(Node& root) {
  World& world = *root.GetWorld();
  // The current child ("loadId"), for every growth element of the screen.
  const ResultRowPtr current = ChildScreen::LoadChild(world.Prefs().GetInt("loadId"));
  ChildScreen& child = root.AddChild("current-child").Add<ChildScreen>();
  ChildScreen::Instance = Weak<ChildScreen>(child);
  const Color curveColor = CurveColor(current.get());
  const GrowthService* service = GrowthService::instance.Get();
  const bool reference = service && service->Reference().Loaded();

  Node& screen = root.AddChild("growth");
  screen.SetRect(Rect::Fill());
  // The renderer clears each frame to the same colour: the screen's background is not painted
  // again over all of it, and only takes the taps that land on nothing else.
  screen.Add<Image>().SetColor(Theme::background.WithAlpha(0.0f));

  Node& back = screen.AddChild("growth-back");
  back.SetRect(TopLeft(Theme::margin, 40, 88, 88));
  Image& backBg = Panel(back, Theme::card, 44, true);
  Button& backButton = MakeButton(back, backBg);
  backButton.SetBackKey(true);
  // Leaving ends an open entry first: a value that is stored goes along, one that is refused
  // keeps the parent here with its message.
  Weak<Node> screenRef(&screen);
  backButton.AddOnClick([&world, screenRef] {
    bool stay = false;
    if (screenRef)
      for (GetText* entry : screenRef->GetAllInChildren<GetText>()) stay = !entry->EndForLeaving() || stay;
    if (!stay) world.LoadScreen(ScreenNames::overview);
  });
  Text& chevron = Label(back, "chevron", Rect::Fill(), "‹", 56, Theme::textPrimary, FontWeight::Bold);
  chevron.SetAlign(TextAlign::Center);
  Text& title = Label(screen, "title", TopLeft(140, 46, 540, 76), TitleOf(current.get()), Theme::titleSize,
                      Theme::textPrimary, FontWeight::Bold);
  title.SetEllipsize(true);

  // The page scrolls under the header: value, chart, the list of measurements, the credit.
  Node& viewport = screen.AddChild("growth-scroll");
  viewport.SetRect(Rect::Fill());
  viewport.Add<Image>().SetColor(Color::Hex(0xFFFFFF, 0.0f));
  ScrollView& scroll = viewport.Add<ScrollView>();
  Node& page = viewport.AddChild("growth-page");
  scroll.SetContent(page);
  Node& dialogs = screen.AddChild("growth-dialogs");
  dialogs.SetRect(Rect::Fill());
  KeepOrChange& ask = BuildPlausibleQuestion(dialogs);

  // The panels hang from the page's top, as tall as the cards they hold: laid out from the
  // centre of a page as tall as a long history, the cards would land off the pixel grid.
  Rect panelRect;
  panelRect.anchorMin = {0.0f, 1.0f};
  panelRect.anchorMax = {1.0f, 1.0f};
  panelRect.pivot = {0.5f, 1.0f};
  panelRect.size = {0.0f, kChartCardTop + kChartCardHeight};
  Node& heightPanel = page.AddChild("height-panel");
  heightPanel.SetRect(panelRect);
  Node& weightPanel = page.AddChild("weight-panel");
  weightPanel.SetRect(panelRect);
  GraphicsPanelText& values = screen.Add<GraphicsPanelText>();
  ValueCard(world, heightPanel, SeriesOf(GrowthMeasure::Length), child, values, ask);
  const bool corrected = FollowedAtCorrectedAge(world, current.get());
  Node& heightCard = BuildChartCard(heightPanel, GrowthMeasure::Length, curveColor, corrected);
  ValueCard(world, weightPanel, SeriesOf(GrowthMeasure::Weight), child, values, ask);
  Node& weightCard = BuildChartCard(weightPanel, GrowthMeasure::Weight, curveColor, corrected);

  // The credit stays under the chart, in sight; the list follows below it.
  constexpr float kListTop = 1290.0f;
  auto placePage = [pageRef = Weak<Node>(page)](float listHeight) {
    if (!pageRef) return;
    Rect r;
    r.anchorMin = {0.0f, 1.0f};
    r.anchorMax = {1.0f, 1.0f};
    r.pivot = {0.5f, 1.0f};
    r.size = {0.0f, kListTop + listHeight + 40.0f};
    pageRef->SetRect(r);
  };
  const MeasurementSection section = BuildMeasurementSection(
      page, dialogs, kListTop, SeriesOf(ChartSwitch::Remembered()).column, Reference, placePage);
  // A long history has thousands of rows: only those near the viewport are visited.
  if (Node* rows = page.Find("measurement-rows")) scroll.CullRowsOf(*rows);
  Switch(screen, heightPanel, weightPanel,
         [show = section.show](GrowthMeasure measure) { show(SeriesOf(measure).column); });
  ChartReadAhead& ahead = screen.Add<ChartReadAhead>();
  ahead.readyList = [prepare = section.prepare](GrowthMeasure measure) { prepare(SeriesOf(measure).column); };
  ahead.heightCard = Weak<Node>(heightCard.Find("height-chart-face"));
  ahead.weightCard = Weak<Node>(weightCard.Find("weight-chart-face"));
  if (Node* chart = heightCard.Find("height-chart")) ahead.heightChart = Weak<HPanelDes>(chart->Get<HPanelDes>());
  if (Node* chart = weightCard.Find("weight-chart")) ahead.weightChart = Weak<HPanelDes>(chart->Get<HPanelDes>());

  // The header stays above the page as it scrolls.
  Node& band = screen.AddChild("growth-header");
  band.SetRect(TopLeft(0, 0, 720, 264));
  band.Add<Image>().SetColor(Theme::background);
  viewport.SetSiblingIndex(0);
  band.SetSiblingIndex(1);
  dialogs.SetAsLastSibling();

  // Two lines below the chart card: the missing-data notice is longer than one in Romanian.
  // Damaged tables, not missing ones, are named, so that they can be put right.
  const std::string damaged = service && !reference ? service->Reference().DamagedFile() : std::string();
  Text& credit = damaged.empty() ? Label(page, "growth-credit", TopLeft(Theme::margin, 1192, kCardWidth, 76),
                                         reference ? TextKeys::growthCredit : TextKeys::growthNoReference,
                                         Theme::captionSize, Theme::textSecondary)
                                 : Label(page, "growth-credit", TopLeft(Theme::margin, 1192, kCardWidth, 76),
                                         LanguageManager::TextOf(TextKeys::growthDamagedReference) + damaged,
                                         Theme::captionSize, Theme::textSecondary);
  credit.SetAlign(TextAlign::Center);
  credit.SetVerticalAlign(VerticalAlign::Top);
  credit.SetWrap(true);
  credit.SetMaxLines(2);
  credit.SetEllipsize(true);
  placePage(section.height);
}
