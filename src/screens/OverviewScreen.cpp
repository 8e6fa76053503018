// SPDX-License-Identifier: Apache-2.0
#include "screens/OverviewScreen.h"

#include <optional>
#include <string>

#include "app/LoadScene.h"
#include "app/SetDefaults.h"
#include "children/AgeUnit.h"
#include "children/ChildScreen.h"
#include "children/CorrectedAgeText.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "growth/CurveColor.h"
#include "growth/GrowthPrefetch.h"
#include "i18n/LanguageManager.h"
#include "report/ReportMaker.h"
#include "screens/GrowthScreen.h"
#include "screens/MainScreen.h"
#include "screens/ScreenKit.h"
#include "ui/AppTheme.h"
#include "ui/ScreenNames.h"

using namespace kit;

namespace {

// Lays out a child's overview: picture, name and age, three figures, an achievements bar, and the
// ways on to milestones, growth, the report and the edit form. The builder creates the labels
// mostly empty and hands them to components; ChildScreen gets most of them, and is added last,
// when they all exist. StatCard and BigChoice make the repeated cards and return the parts that
// need wiring. The child is identified throughout by the "loadId" preference, read once for the
// report and prefetch and again when the edit form is opened.
struct Stat {
  Text& number;
  Text& unit;
};

// A small card: a caption, a big number and its unit beside it.
Stat StatCard(Node& parent, const std::string& id, float x, float width, TextKey caption, std::optional<TextKey> unit) {
  // The bare `id` goes to the number label, while the card, caption and unit get suffixes, so
  // looking up "overview-height" finds the figure and not its card.
  Node& card = parent.AddChild(id + "-card");
  card.SetRect(TopLeft(x, 520, width, 172));
  Panel(card, Theme::card, Theme::cornerRadius, true);
  Label(card, id + "-caption", TopLeft(24, 28, width - 48, 36), caption, Theme::captionSize + 2, Theme::textSecondary);
  Text& number = Label(card, id, TopLeft(24, 74, width - 48, 64), "", Theme::headingSize + 14, Theme::textPrimary,
                       FontWeight::Bold);
  Text& unitText =
      Label(card, id + "-unit", TopLeft(24, 136, width - 48, 30), "", Theme::captionSize, Theme::textSecondary);
  // Without a key the unit label stays empty for the caller to fill. The age card relies on this:
  // AgeUnit receives its unit label.
  if (unit) Translate(unitText, *unit);
  return {number, unitText};
}

Button& BigChoice(Node& parent, const std::string& id, float x, const std::string& sprite, Color color,
                  TextKey caption) {
  // Half the card width after a gap of 16. At a card width of 656 each button is 320 wide, and the
  // caller's second x, (656 + 16) / 2 = 336, is 320 plus the gap.
  const float w = (kCardWidth - 16) / 2;
  Node& n = parent.AddChild(id);
  n.SetRect(TopLeft(x, 910, w, 260));
  Image& bg = Panel(n, Theme::card, Theme::cornerRadius, true);
  Button& b = n.Add<Button>();
  b.SetColors(Tint());
  b.SetTargetGraphic(bg);
  Node& circle = n.AddChild(id + "-icon");
  circle.SetRect(TopLeft((w - 128) / 2, 36, 128, 128));
  // A corner radius of 64 on a square of 128 makes a full circle. Circle and glyph both ignore
  // touches, so a tap on the picture still reaches the button around them.
  Image& c = Panel(circle, color, 64);
  c.SetRaycastTarget(false);
  Node& icon = circle.AddChild(id + "-glyph");
  icon.SetRect(Rect::At({0.5f, 0.5f}, {64, 64}));
  Image& glyph = icon.Add<Image>();
  glyph.SetSprite(sprite);
  glyph.SetRaycastTarget(false);
  Text& t = Label(n, id + "-label", TopLeft(0, 184, w, 52), caption, Theme::headingSize - 2, Theme::textPrimary,
                  FontWeight::Bold);
  t.SetAlign(TextAlign::Center);
  return b;
}

}  // namespace

void BuildOverviewScreen(Node& root) {
  World& world = *root.GetWorld();
  Node& screen = root.AddChild("overview");
  screen.SetRect(Rect::Fill());
  ScreenBackground(screen);

  Node& header = screen.AddChild("overview-header");
  header.SetRect(TopLeft(0, 0, 720, 480));
  Image& background = header.Add<Image>();
  background.SetRaycastTarget(false);

  Button& back = IconButton(header, "back", TopLeft(Theme::margin, 44, 88, 88), "sprites/back.svg", Theme::card);
  back.SetBackKey(true);
  Node& backNode = back.GetNode();
  // Going back takes two steps, each in its own component on the button's node. Both are held
  // weakly by the click handler below.
  SetDefaults& forget = backNode.Add<SetDefaults>();
  LoadScene& toMain = backNode.Add<LoadScene>();
  toMain.sceneName = ScreenNames::main;
  Weak<SetDefaults> forgetRef(&forget);
  Weak<LoadScene> mainRef(&toMain);
  back.AddOnClick([forgetRef, mainRef] {
    // Runs before the screen change, so that SetDefaults has done its work by the time the main
    // screen is requested.
    if (forgetRef) forgetRef->OnClickChild();
    if (mainRef) mainRef->OnClick();
  });

  Node& picture = header.AddChild("overview-picture");
  picture.SetRect(TopLeft(240, 120, 240, 240));
  Image& childImage = picture.Add<Image>();
  childImage.SetRaycastTarget(false);

  Node& cloud = header.AddChild("overview-cloud");
  cloud.SetRect(TopLeft(468, 128, 196, 88));
  Panel(cloud, Theme::card, 44, true);
  Text& cloudText =
      Label(cloud, "overview-month", Rect::Fill(), "", Theme::bodySize, Theme::textPrimary, FontWeight::Bold);
  cloudText.SetAlign(TextAlign::Center);

  Text& name = Label(header, "overview-name", TopLeft(Theme::margin, 378, kCardWidth, 76), "", Theme::titleSize + 4,
                     Theme::textPrimary, FontWeight::Bold);
  name.SetAlign(TextAlign::Center);
  name.SetEllipsize(true);
  // A child born early: its corrected age beside its age (hidden for the others).
  Text& corrected = Label(header, "overview-corrected-age", TopLeft(Theme::margin, 444, kCardWidth, 32), "",
                          Theme::captionSize + 2, Theme::textSecondary, FontWeight::SemiBold);
  corrected.SetAlign(TextAlign::Center);
  // The two texts cover one month and several months; they are looked up here once and stored on
  // the component.
  CorrectedAgeText& correctedText = corrected.GetNode().Add<CorrectedAgeText>();
  correctedText.singleText = LanguageManager::TextOf(TextKeys::correctedMonth);
  correctedText.multiText = LanguageManager::TextOf(TextKeys::correctedMonths);

  // Three cards and two gaps of 16 fill the width: 656 gives 208 each, at offsets 0, 224 and 448
  // from the margin.
  const float statWidth = (kCardWidth - 32) / 3;
  // Length and weight units are separate preferences, so cm can appear beside lbs. They are read
  // only while the screen is built; a later change shows once it is built again.
  const bool metric = world.Prefs().GetInt("options_metric") != 0;
  const bool kg = world.Prefs().GetInt("options_kg") != 0;
  Stat age = StatCard(screen, "overview-age", Theme::margin, statWidth, TextKeys::ageCaption, std::nullopt);
  Stat height = StatCard(screen, "overview-height", Theme::margin + statWidth + 16, statWidth, TextKeys::heightLabel,
                         metric ? TextKeys::cm : TextKeys::in);
  Stat weight = StatCard(screen, "overview-weight", Theme::margin + 2 * (statWidth + 16), statWidth,
                         TextKeys::weightLabel, kg ? TextKeys::kg : TextKeys::lbs);
  // Gets both labels of the age card, as the age's unit is not fixed like those of height and
  // weight.
  AgeUnit& ageUnit = screen.Add<AgeUnit>();
  ageUnit.number = Weak<Text>(&age.number);
  ageUnit.unit = Weak<Text>(&age.unit);

  Node& achievements = screen.AddChild("overview-achievements-card");
  achievements.SetRect(TopLeft(Theme::margin, 724, kCardWidth, 156));
  Panel(achievements, Theme::card, Theme::cornerRadius, true);
  Text& achievedText = Label(achievements, "overview-achievements", TopLeft(32, 30, kCardWidth - 64, 48), "",
                             Theme::bodySize + 2, Theme::textPrimary, FontWeight::Bold);
  Node& bar = achievements.AddChild("overview-achievements-bar");
  bar.SetRect(TopLeft(32, 100, kCardWidth - 64, 24));
  Panel(bar, Color::Hex(0xFCEBDA), 12);
  Node& barFill = bar.AddChild("overview-achievements-fill");
  barFill.SetRect(Rect::Fill());
  // The fill covers the whole bar and is revealed horizontally by its fill amount, so progress
  // changes that amount and not the rect. It starts empty and is passed to ChildScreen as
  // achievementImage.
  Image& fill = Panel(barFill, Theme::accent, 12);
  fill.SetFillMethod(FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);

  Button& milestones = BigChoice(screen, "open-milestones", Theme::margin, "sprites/check.svg", AppTheme::thinking,
                                 TextKeys::milestonesButton);
  milestones.AddOnClick([&world] { world.LoadScreen(ScreenNames::milestones); });
  Button& growth = BigChoice(screen, "open-growth", Theme::margin + (kCardWidth + 16) / 2, "sprites/growth.svg",
                             AppTheme::movement, TextKeys::growthButton);
  growth.AddOnClick([&world] { world.LoadScreen(ScreenNames::growth); });

  // The report for the paediatrician, with the growth screen's own charts.
  Button& report = PillButton(header, "report", TopLeft(720 - Theme::margin - 88 - 16 - 168, 52, 168, 72),
                              TextKeys::report, Theme::card, Theme::textPrimary);
  Text& reportStatus = Label(screen, "report-status", TopLeft(Theme::margin, 1184, kCardWidth, 64), "",
                             Theme::captionSize, Theme::textSecondary);
  reportStatus.SetWrap(true);
  reportStatus.SetAlign(TextAlign::Center);
  reportStatus.SetVerticalAlign(VerticalAlign::Top);
  ReportMaker& maker = screen.Add<ReportMaker>();
  maker.status = Weak<Text>(&reportStatus);
  // Read once and shared by the curve colour, the chart builder and the prefetch. The pointer can
  // be null, in which case no prefetch is added.
  const ResultRowPtr shown = ChildScreen::LoadChild(world.Prefs().GetInt("loadId"));
  const Color curveColor = CurveColor(shown.get());
  // Whether the charts follow the corrected age is read when a report is made, not in the
  // frame that opens the screen: it takes a query of its own.
  maker.chartBuilder = [&world, curveColor, shown](Node& parent, GrowthMeasure measure) -> Node& {
    return BuildChartCard(parent, measure, curveColor, FollowedAtCorrectedAge(world, shown.get()));
  };
  Weak<ReportMaker> makerRef(&maker);
  report.AddOnClick([makerRef] {
    if (makerRef) makerRef->MakeReport();
  });

  // Name, birth date, sex and weeks of pregnancy can be corrected.
  Node& panels = screen.AddChild("overview-panels");
  panels.SetRect(Rect::Fill());
  // The form needs a parent of its own that spans the screen; the button only holds it weakly, and
  // a tap after it is gone does nothing.
  Button& edit = IconButton(header, "edit-child", TopLeft(720 - Theme::margin - 88, 44, 88, 88), "sprites/pencil.svg",
                            Theme::card);
  edit.AddOnClick([&world, panelsRef = Weak<Node>(&panels)] {
    // The child's id is read at the tap, not when the screen is built. Passing the overview's own
    // name makes a save reload this screen, so the corrected data appears.
    if (panelsRef) BuildEditChildForm(*panelsRef, world.Prefs().GetInt("loadId"), ScreenNames::overview);
  });

  // A long history is read while the parent looks here, before the growth screen is opened.
  if (shown) screen.Add<GrowthPrefetch>().child = shown->Get("_id");

  // Takes the number labels from the stat cards together with the header's parts and the
  // achievements bar. A label added above for ChildScreen to fill must be assigned here as well.
  ChildScreen& overview = screen.Add<ChildScreen>();
  overview.childImage = Weak<Image>(&childImage);
  overview.childName = Weak<Text>(&name);
  overview.background = Weak<Image>(&background);
  overview.ageInfoText = Weak<Text>(&age.number);
  overview.heightInfoText = Weak<Text>(&height.number);
  overview.weightInfoText = Weak<Text>(&weight.number);
  overview.achievementsMainText = Weak<Text>(&achievedText);
  overview.achievementImage = Weak<Image>(&fill);
  overview.cloudText = Weak<Text>(&cloudText);
}
