#include "screens/GrowthScreen.h"

#include <memory>
#include <string>

#include "children/ChildScreen.h"
#include "data/ChildAge.h"
#include "data/DatabaseManager.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "growth/BackToGraphics.h"
#include "growth/GetText.h"
#include "growth/GraphicsPanelText.h"
#include "growth/GrowthSeries.h"
#include "growth/GrowthStandard.h"
#include "growth/HEdit.h"
#include "growth/HPanelDes.h"
#include "growth/PercentileText.h"
#include "i18n/LanguageManager.h"
#include "i18n/TextKeys.h"
#include "screens/ScreenKit.h"

namespace {

constexpr float kCardWidth = 720.0f - 2 * Theme::margin;
constexpr float kInset = 32.0f;
constexpr Color kPercentileColor = Color::Hex(0x5FAF74);
constexpr Color kGridColor = Color::Hex(0xEDE5DA);

// Which chart was shown last, so that a reload after an entry stays on it.
bool showWeight = false;

using kit::Label;
using kit::Panel;
using kit::Tint;
using kit::TopLeft;
using kit::Tr;

Button& MakeButton(Node& n, Graphic& target) {
  Button& b = n.Add<Button>();
  b.SetColors(Tint());
  b.SetTargetGraphic(target);
  return b;
}

// Keeps a unit label just after the number it belongs to, whatever its width.
class AfterText : public Element {
 public:
  Weak<Text> number;
  float gap = 10.0f;

 protected:
  void OnLateFrame() override {
    if (!number) return;
    const float x = number->GetNode().GetRect().offset.x + number->Layout().Size().x + gap;
    Rect r = GetNode().GetRect();
    if (r.offset.x == x) return;
    r.offset.x = x;
    GetNode().SetRect(r);
  }
};

// Chooses the current child ("loadId") for the growth elements: its row of the cached
// children table and its age today.
void TakeCurrentChild(World& world, Node& root) {
  Node& node = root.AddChild("current-child");
  ChildScreen& child = node.Add<ChildScreen>();
  ChildScreen::Instance = Weak<ChildScreen>(child);
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!data) return;
  const int32_t id = world.Prefs().GetInt("loadId");
  ResultRowPtr row = ChildScreen::FindChild(id);
  if (!row) {
    data->UpdateChilds();
    row = ChildScreen::FindChild(id);
  }
  if (!row) return;
  child.childCpy = row;
  if (const auto* birth = std::get_if<std::string>(&row->Get("birth_date")))
    if (auto age = ChildAge::Of(*birth, world.Clock().Now())) child.Age = age->days;
}

// The curve takes the child's colour, as the child's picture does: blue for "M", pink otherwise.
Color ChildColor() {
  if (ChildScreen* child = ChildScreen::Instance.Get(); child && child->childCpy)
    if (const auto* sex = std::get_if<std::string>(&child->childCpy->Get("sex")); sex && *sex != "M")
      return Theme::girl;
  return Theme::boy;
}

struct Series {
  std::string column;  // "height" / "weight"
  std::string table;   // "Height" / "Weight"
};

void Switch(Node& screen, Node& heightPanel, Node& weightPanel) {
  Node& track = screen.AddChild("growth-switch");
  track.SetRect(TopLeft(Theme::margin, 160, kCardWidth, 88));
  Panel(track, Theme::field, 44);
  const float half = (kCardWidth - 16) / 2;
  Node* pills[2] = {};
  Text* labels[2] = {};
  Button* buttons[2] = {};
  const char* names[2] = {"growth-height", "growth-weight"};
  const char* keys[2] = {"growthHeight", "growthWeight"};
  for (int i = 0; i < 2; ++i) {
    Node& n = track.AddChild(names[i]);
    n.SetRect(TopLeft(8 + i * half, 8, half, 72));
    Image& hit = Panel(n, Color::Hex(0xFFFFFF, 0.0f), 36);
    Node& pill = n.AddChild("selected");
    pill.SetRect(Rect::Fill());
    Panel(pill, Theme::card, 36);
    pills[i] = &pill;
    Text& t = Label(n, "label", Rect::Fill(), Tr(keys[i]), Theme::bodySize, Theme::textPrimary, FontWeight::Bold);
    t.SetAlign(TextAlign::Center);
    labels[i] = &t;
    buttons[i] = &MakeButton(n, hit);
  }
  BackToGraphics& toHeight = track.Find(names[0])->Add<BackToGraphics>();
  toHeight.crtPanel = Weak<Node>(weightPanel);
  toHeight.panelToOpen = Weak<Node>(heightPanel);
  BackToGraphics& toWeight = track.Find(names[1])->Add<BackToGraphics>();
  toWeight.crtPanel = Weak<Node>(heightPanel);
  toWeight.panelToOpen = Weak<Node>(weightPanel);

  auto show = [p0 = Weak<Node>(*pills[0]), p1 = Weak<Node>(*pills[1]), l0 = Weak<Text>(*labels[0]),
               l1 = Weak<Text>(*labels[1])](bool weight) {
    showWeight = weight;
    if (p0) p0->SetActive(!weight);
    if (p1) p1->SetActive(weight);
    if (l0) l0->SetColor(weight ? Theme::textSecondary : Theme::textPrimary);
    if (l1) l1->SetColor(weight ? Theme::textPrimary : Theme::textSecondary);
  };
  Weak<BackToGraphics> h(toHeight), w(toWeight);
  buttons[0]->AddOnClick([h, show] {
    if (h) h->OnClick();
    show(false);
  });
  buttons[1]->AddOnClick([w, show] {
    if (w) w->OnClick();
    show(true);
  });
  show(showWeight);
  heightPanel.SetActive(!showWeight);
  weightPanel.SetActive(showWeight);
}

// The current value with its unit and percentile, the edit button and the hidden entry field.
void ValueCard(World& world, Node& panel, const Series& s, const GrowthStandard& who, GraphicsPanelText& values) {
  Node& card = panel.AddChild(s.column + "-card");
  card.SetRect(TopLeft(Theme::margin, 280, kCardWidth, 172));
  Panel(card, Theme::card, Theme::cornerRadius, true);

  Node& value = card.AddChild(s.column + "-value");
  value.SetRect(TopLeft(kInset, 24, 300, 88));
  Text& number = Label(value, "number", Rect::Fill(), "", 72, Theme::textPrimary, FontWeight::Bold);
  (s.column == "height" ? values.heightPan : values.weightPan) = Weak<Node>(value);
  Text& unit = Label(card, s.column + "-unit", TopLeft(kInset, 52, 120, 48),
                     Tr(GrowthSeries::UnitKey(world.Prefs(), s.column)), Theme::bodySize + 4, Theme::textSecondary);
  AfterText& follow = unit.GetNode().Add<AfterText>();
  follow.number = Weak<Text>(number);
  follow.gap = kInset + 10;  // the number's node starts at the card's inset

  Node& pct = card.AddChild(s.column + "-percentile");
  pct.SetRect(TopLeft(kInset, 116, 400, 40));
  Text& pctText = pct.Add<Text>();
  pctText.SetFontSize(Theme::captionSize + 4);
  pctText.SetColor(kPercentileColor);
  pctText.SetWeight(FontWeight::Bold);
  PercentileText& percentile = pct.Add<PercentileText>();
  percentile.table = s.table;
  percentile.column = s.column;
  percentile.standard = &who;

  // The entry: a decimal field over the number, opened by the edit button.
  Node& input = card.AddChild(s.column + "-input");
  input.SetRect(TopLeft(kInset - 8, 24, 400, 96));
  Panel(input, Theme::field, 22);
  InputField& field = input.Add<InputField>();
  field.SetContentType(ContentType::DecimalNumber);
  field.SetCharacterLimit(8);
  Rect inner = Rect::Fill();
  inner.size = {-40.0f, 0.0f};
  Text& placeholder =
      Label(input, "placeholder", inner, Tr("growthTypeValue"), Theme::bodySize, Theme::textSecondary.WithAlpha(0.7f));
  Text& typed = Label(input, "text", inner, "", 48, Theme::textPrimary, FontWeight::Bold);
  field.SetTextComponent(typed);
  field.SetPlaceholder(placeholder);
  input.SetActive(false);

  GetText& entry = input.Add<GetText>();
  entry.maininput = Weak<InputField>(field);
  entry.cscreen = ChildScreen::Instance;
  entry.update = s.column;
  entry.bindEndEdit = true;

  Node& edit = card.AddChild(s.column + "-edit");
  edit.SetRect(TopLeft(kCardWidth - kInset - 136, 42, 136, Theme::touchHeight));
  Image& editBg = Panel(edit, Theme::accent, Theme::touchHeight / 2);
  editBg.SetShadow(Shadow{Color::Hex(0x3C2814, 0.12f), 3.0f, 10.0f});
  Button& editButton = MakeButton(edit, editBg);
  Text& editLabel =
      Label(edit, "label", Rect::Fill(), Tr("growthEdit"), Theme::bodySize, Theme::onAccent, FontWeight::Bold);
  editLabel.SetAlign(TextAlign::Center);
  HEdit& opener = edit.Add<HEdit>();
  opener.field = Weak<InputField>(field);
  Weak<HEdit> openerRef(opener);
  editButton.AddOnClick([openerRef] {
    if (openerRef) openerRef->OnClick();
  });
}

void Chart(World& world, Node& panel, const Series& s, const GrowthStandard& who) {
  Node& card = panel.AddChild(s.column + "-chart-card");
  card.SetRect(TopLeft(Theme::margin, 480, kCardWidth, 700));
  Panel(card, Theme::card, Theme::cornerRadius, true);
  Label(card, "unit-title", TopLeft(24, 10, 120, 36), Tr(GrowthSeries::UnitKey(world.Prefs(), s.column)),
        Theme::captionSize, Theme::textSecondary);
  Text& ageTitle = Label(card, "age-title", TopLeft(0, 636, kCardWidth, 40), Tr("growthAgeAxis"), Theme::captionSize,
                         Theme::textSecondary);
  ageTitle.SetAlign(TextAlign::Center);

  Node& chart = card.AddChild(s.column + "-chart");
  chart.SetRect(TopLeft(80, 60, kCardWidth - 80 - 40, 520));
  Node& grid = chart.AddChild("grid");
  grid.SetRect(Rect::Fill());

  Node& axisNode = grid.AddChild("axes");
  axisNode.SetRect(Rect::Fill());
  Polyline& axis = axisNode.Add<Polyline>();
  axis.SetColor(Theme::textSecondary);
  axis.SetLineWidth(2.0f);
  axis.SetPoints({{0.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}});

  Node& lineNode = grid.AddChild("curve");
  lineNode.SetRect(Rect::Fill());
  const Color childColor = ChildColor();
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

  HPanelDes& plot = chart.Add<HPanelDes>();
  plot.table = s.table;
  plot.column = s.column;
  plot.myGrid = Weak<Node>(grid);
  plot.lineCan = Weak<Node>(grid);
  plot.line = Weak<Polyline>(curve);
  plot.oxCan = Weak<Node>(ox);
  plot.oyCan = Weak<Node>(oy);
  plot.standard = &who;
  plot.gridLineTemplate = [](Node& n) {
    Polyline& p = n.Add<Polyline>();
    p.SetColor(kGridColor);
    p.SetLineWidth(2.0f);
  };
  plot.labelTemplate = [](Node& n) {
    Rect r = Rect::At({0.0f, 0.0f}, {72.0f, 36.0f});
    r.pivot = {0.5f, 0.5f};
    n.SetRect(r);
    Text& t = n.Add<Text>();
    t.SetFontSize(Theme::captionSize);
    t.SetColor(Theme::textSecondary);
    t.SetAlign(TextAlign::Center);
  };
  plot.triangle = [childColor](Node& n) {
    Image& tail = n.Add<Image>();
    tail.SetSprite("sprites/growth/marker-tail.svg");
    tail.SetColor(childColor);
    tail.SetRaycastTarget(false);
  };
  plot.circle = [childColor](Node& n) {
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
  };
}

}  // namespace

const GrowthStandard& GrowthReference(World& world) {
  static const GrowthStandard who = GrowthStandard::FromAssets(world.Files(), world.Log());
  return who;
}

void BuildGrowthScreen(Node& root) {
  World& world = *root.GetWorld();
  const GrowthStandard& who = GrowthReference(world);
  TakeCurrentChild(world, root);

  Node& screen = root.AddChild("growth");
  screen.SetRect(Rect::Fill());
  screen.Add<Image>().SetColor(Theme::background);

  Node& back = screen.AddChild("growth-back");
  back.SetRect(TopLeft(Theme::margin, 40, 88, 88));
  Image& backBg = Panel(back, Theme::card, 44, true);
  Button& backButton = MakeButton(back, backBg);
  backButton.SetBackKey(true);
  backButton.AddOnClick([&world] { world.LoadScreen("BabyScreen"); });
  Text& chevron = Label(back, "chevron", Rect::Fill(), "‹", 56, Theme::textPrimary, FontWeight::Bold);
  chevron.SetAlign(TextAlign::Center);
  Label(screen, "title", TopLeft(140, 46, 540, 76), Tr("growthTitle"), Theme::titleSize, Theme::textPrimary,
        FontWeight::Bold);

  Node& heightPanel = screen.AddChild("height-panel");
  heightPanel.SetRect(Rect::Fill());
  Node& weightPanel = screen.AddChild("weight-panel");
  weightPanel.SetRect(Rect::Fill());
  GraphicsPanelText& values = screen.Add<GraphicsPanelText>();
  const Series height{"height", "Height"}, weight{"weight", "Weight"};
  ValueCard(world, heightPanel, height, who, values);
  Chart(world, heightPanel, height, who);
  ValueCard(world, weightPanel, weight, who, values);
  Chart(world, weightPanel, weight, who);
  Switch(screen, heightPanel, weightPanel);

  // Two lines below the chart card: the missing-data notice is longer than one in Romanian.
  Text& credit = Label(screen, "growth-credit", TopLeft(Theme::margin, 1192, kCardWidth, 76),
                       who.Loaded()                ? Tr("growthCredit")
                       : who.DamagedFile().empty() ? Tr("growthNoReference")
                                                   : Tr("growthDamagedReference") + who.DamagedFile(),
                       Theme::captionSize, Theme::textSecondary);
  credit.SetAlign(TextAlign::Center);
  credit.SetVerticalAlign(VerticalAlign::Top);
  credit.SetWrap(true);
  credit.SetMaxLines(2);
  credit.SetEllipsize(true);
}
