// SPDX-License-Identifier: Apache-2.0
#include "screens/GalleryScreen.h"

#include <memory>
#include <string>

#include "children/NotEmpty.h"
#include "engine/core/World.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DatePicker.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Polyline.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"
#include "screens/AppScreens.h"
#include "screens/ScreenKit.h"
#include "ui/AppTheme.h"
#include "ui/ScreenNames.h"

namespace {

using kit::kCardWidth;
constexpr float kInset = 40.0f;  // from a card's edge to its contents
// Both the load in BuildGalleryScreen and the play in ButtonCard go by this key, so the two must
// keep using the same constant.
constexpr const char* kTapSound = "gallery-tap";

using kit::Label;
using kit::Panel;
using kit::Tint;
using kit::TopLeft;

// The gallery's buttons are silent pills: its own taps play the gallery's sound.
Button& PillButton(Node& parent, std::string name, Rect rect, std::string_view text, Color background,
                   Color textColor) {
  return kit::Pill(parent, std::move(name), rect, text, background, textColor, Theme::bodySize);
}

// A white card with a heading; returns the node its contents go in.
Node& Card(Node& content, std::string name, std::string_view heading, float& y, float height) {
  // `y` is both input and output: the card's top on entry, the next card's top on return. Contents
  // are placed from the card's own top left; the heading takes 28 to 76, so they start below that
  // and must end within `height`.
  Node& card = content.AddChild(std::move(name));
  card.SetRect(TopLeft(Theme::margin, y, kCardWidth, height));
  Panel(card, Theme::card, Theme::cornerRadius, true);
  Label(card, "heading", TopLeft(kInset, 28, kCardWidth - 2 * kInset, 48), heading, Theme::headingSize,
        Theme::textPrimary, FontWeight::Bold);
  // The gap of 32 is part of the step: the first card starts at 16 and is 404 high, so the second
  // starts at 16 + 404 + 32 = 452.
  y += height + 32.0f;
  return card;
}

// A caption with its entry box 40 below it. The whole takes 40 + Theme::touchHeight from `y`,
// which callers must leave free before placing anything under it.
InputField& Field(Node& parent, std::string name, float y, std::string_view caption, std::string_view placeholder) {
  // The caption's name is built before `name` is moved into the text field; the other way round it
  // would be made from a moved-from string.
  Label(parent, name + "-caption", TopLeft(kInset, y, 400, 32), caption, Theme::captionSize, Theme::textSecondary);
  return kit::TextField(parent, std::move(name), TopLeft(kInset, y + 40, kCardWidth - 2 * kInset, Theme::touchHeight),
                        placeholder)
      .input;
}

void TextCard(Node& content, float& y) {
  Node& card = Card(content, "text-card", "Text", y, 404);
  Label(card, "title", TopLeft(kInset, 96, 576, 60), "Pebblory", Theme::titleSize, Theme::textPrimary,
        FontWeight::Bold);
  // Letters such as Ș, ț and ă lie outside Latin-1, so this line shows whether the font has them.
  // It is given 80 units of height because it may wrap.
  Text& ro = Label(card, "romanian", TopLeft(kInset, 164, 576, 80),
                   "Ștefan și Ana își măsoară înălțimea în fiecare lună, fără grabă.");
  ro.SetWrap(true);
  ro.SetVerticalAlign(VerticalAlign::Top);
  Text& cut = Label(card, "ellipsis", TopLeft(kInset, 260, 576, 40),
                    "A caption too long for one line ends with an ellipsis instead of running off the card",
                    Theme::captionSize, Theme::textSecondary);
  cut.SetEllipsize(true);
  Text& right = Label(card, "aligned", TopLeft(kInset, 316, 576, 48), "Right aligned · 28", Theme::bodySize,
                      Theme::accent, FontWeight::Bold);
  right.SetAlign(TextAlign::Right);
}

void ButtonCard(Node& content, float& y) {
  Node& card = Card(content, "button-card", "Buttons", y, 300);
  // Two equal pills share the card with three insets: left, between and right. In a card 656 wide
  // each gets (656 - 120) / 2 = 268, so the second starts at 80 + 268 = 348 and ends at 616, one
  // inset from the edge.
  const float w = (kCardWidth - 3 * kInset) / 2;
  Button& save = PillButton(card, "save-button", TopLeft(kInset, 100, w, Theme::touchHeight), "Save", Theme::accent,
                            Theme::onAccent);
  Button& cancel = PillButton(card, "cancel-button", TopLeft(2 * kInset + w, 100, w, Theme::touchHeight), "Cancel",
                              Theme::field, Theme::textSecondary);
  Text& count =
      Label(card, "tap-count", TopLeft(kInset, 214, 320, 48), "Not tapped yet", Theme::bodySize, Theme::textSecondary);
  Button& disabled = PillButton(card, "disabled-button", TopLeft(2 * kInset + w, 204, w, 64), "Disabled", Theme::field,
                                Theme::textSecondary.WithAlpha(0.5f));
  disabled.SetInteractable(false);
  // The count outlives this function, so it is held by the two click handlers together. Each build
  // of the screen starts a new one at zero.
  auto taps = std::make_shared<int>(0);
  // Handlers hold the label weakly and test it before use, so a click after the label is gone
  // changes only the count.
  Weak<Text> label(count);
  // A plain pointer, unlike the label: the world has to outlive the button.
  World* w2 = card.GetWorld();
  // The count goes up before the text is made, so the first tap reads "Tapped 1 time" and the
  // second "Tapped 2 times". Only this handler plays the sound; Cancel has none.
  save.AddOnClick([label, taps, w2] {
    ++*taps;
    if (label) label->SetText("Tapped " + std::to_string(*taps) + (*taps == 1 ? " time" : " times"));
    w2->Audio().Play(kTapSound);
  });
  // Clears the same count that Save uses, so the next Save reads "Tapped 1 time" again.
  cancel.AddOnClick([label, taps] {
    *taps = 0;
    if (label) label->SetText("Not tapped yet");
  });
}

void FieldCard(Node& content, float& y) {
  Node& card = Card(content, "field-card", "Input fields", y, 452);
  InputField& name = Field(card, "name-field", 96, "Name", "Child's name");
  name.SetCharacterLimit(40);
  // The field takes ownership of the validator.
  name.AddValidator(std::make_unique<NotEmpty>());
  Text& message = Label(card, "name-message", TopLeft(kInset + 8, 228, 560, 32), "", Theme::captionSize, Theme::error);
  // The message starts empty and inactive, in the gap between the name box and the next caption at
  // 264. From here on it is in the hands of the field, as nothing else in this card turns it on.
  message.GetNode().SetActive(false);
  name.SetMessageText(message);

  InputField& height = Field(card, "height-field", 264, "Height (cm)", "0.0");
  height.SetContentType(ContentType::DecimalNumber);
  Text& echo = Label(card, "height-echo", TopLeft(kInset, 396, 560, 36), "No height yet", Theme::captionSize,
                     Theme::textSecondary);
  Weak<Text> echoRef(echo);
  // Runs when an edit ends, not at each key. The text is echoed as typed, with no parsing or range
  // check: "62.5" gives "Height: 62.5 cm", and an emptied field goes back to "No height yet".
  height.AddOnEndEdit([echoRef](const std::string& text) {
    if (echoRef) echoRef->SetText(text.empty() ? std::string("No height yet") : "Height: " + text + " cm");
  });
}

// Draws the same ring sprite twice: a faint full track at 18% opacity, and over it a child that
// shows only `amount` of the circle. `amount` is a fraction from 0 to 1.
void Ring(Node& parent, std::string name, float x, float y, float amount, Color color) {
  Node& n = parent.AddChild(std::move(name));
  n.SetRect(TopLeft(x, y, 136, 136));
  Image& track = n.Add<Image>();
  track.SetSprite("sprites/gallery/ring.svg");
  track.SetColor(color.WithAlpha(0.18f));
  Node& fillNode = n.AddChild("fill");
  // The fill covers the track's whole rectangle, so that the two rings lie exactly on each other.
  fillNode.SetRect(Rect::Fill());
  Image& fill = fillNode.Add<Image>();
  fill.SetSprite("sprites/gallery/ring.svg");
  fill.SetColor(color);
  fill.SetFillMethod(FillMethod::Radial);
  fill.SetFillAmount(amount);
  // Adding 0.5 before the cast rounds to the nearest whole percent; a bare cast would drop a
  // product just under a whole number to the one below. 0.66 gives 66.5, cut to 66.
  Text& pct = Label(n, "percent", Rect::Fill(), std::to_string(static_cast<int>(amount * 100 + 0.5f)) + "%",
                    Theme::captionSize + 2, Theme::textPrimary, FontWeight::Bold);
  pct.SetAlign(TextAlign::Center);
}

void FillCard(Node& content, float& y) {
  Node& card = Card(content, "fill-card", "Rings and bars", y, 392);
  Ring(card, "ring-quarter", kInset, 100, 0.25f, AppTheme::language);
  Ring(card, "ring-two-thirds", kInset + 200, 100, 0.66f, AppTheme::thinking);
  Ring(card, "ring-full", kInset + 400, 100, 1.0f, Theme::accent);
  Node& bar = card.AddChild("bar");
  bar.SetRect(TopLeft(kInset, 280, kCardWidth - 2 * kInset, 24));
  Panel(bar, Theme::divider, 12);
  Node& barFill = bar.AddChild("bar-fill");
  // The fill node is as wide as the bar itself; the fill amount, not the rectangle, decides how
  // much of it shows.
  barFill.SetRect(Rect::Fill());
  Image& f = Panel(barFill, AppTheme::movement, 12);
  f.SetFillMethod(FillMethod::Horizontal);
  // 3 of 5 is 0.6. The caption below is fixed text, so the two have to be changed together.
  f.SetFillAmount(0.6f);
  Label(card, "bar-caption", TopLeft(kInset, 316, 560, 36), "Movement: 3 of 5 achieved", Theme::captionSize,
        Theme::textSecondary);
}

void ChartCard(Node& content, float& y) {
  Node& card = Card(content, "chart-card", "Polyline", y, 392);
  Node& plot = card.AddChild("plot");
  // The extra 16 on each side leaves 56 units between the plot and the card's edge. In a card 656
  // wide the plot is 544 wide, so a point at 1.04 lies about 22 units past it and still on the
  // card.
  plot.SetRect(TopLeft(kInset + 16, 100, kCardWidth - 2 * kInset - 32, 240));
  Node& band = plot.AddChild("band");
  band.SetRect(Rect::Fill());
  Image& bandImage = band.Add<Image>();
  bandImage.SetColor(Theme::accent.WithAlpha(0.10f));
  bandImage.SetCornerRadius(12);
  bandImage.SetRaycastTarget(false);
  Node& median = plot.AddChild("median");
  // Both line nodes fill the plot, so their points, given as fractions of it, share one scale and
  // can be compared directly.
  median.SetRect(Rect::Fill());
  Polyline& mid = median.Add<Polyline>();
  mid.SetColor(Theme::textSecondary);
  mid.SetLineWidth(3);
  mid.SetPoints({{0.0f, 0.12f}, {0.25f, 0.42f}, {0.5f, 0.62f}, {0.75f, 0.76f}, {1.0f, 0.86f}});
  Node& data = plot.AddChild("measurements");
  data.SetRect(Rect::Fill());
  Polyline& line = data.Add<Polyline>();
  line.SetColor(Theme::accent);
  line.SetLineWidth(6);
  // The last point lies past the plot's right edge, as a measurement beyond the axis would.
  line.SetPoints({{0.0f, 0.1f}, {0.2f, 0.35f}, {0.45f, 0.58f}, {0.8f, 0.8f}, {1.04f, 0.95f}});
}

void GridCard(Node& content, float& y) {
  Node& card = Card(content, "grid-card", "Grid", y, 372);
  Node& grid = card.AddChild("palette-grid");
  grid.SetRect(TopLeft(kInset, 88, kCardWidth - 2 * kInset, 240));
  GridLayout& layout = grid.Add<GridLayout>();
  // Four cells and three gaps take 4 * 132 + 3 * 16 = 576 across. Eight chips then make two rows,
  // ending at 8 + 2 * 104 + 16 = 232 of the grid's 240; a third row would run out of it.
  layout.SetCellSize({132, 104});
  layout.SetSpacing({16, 16});
  layout.SetTopPadding(8);
  const std::pair<const char*, Color> chips[] = {{"Social", AppTheme::social},     {"Language", AppTheme::language},
                                                 {"Thinking", AppTheme::thinking}, {"Movement", AppTheme::movement},
                                                 {"Boy", AppTheme::boy},           {"Girl", AppTheme::girl},
                                                 {"Apricot", Theme::accent},       {"Ink", Theme::textPrimary}};
  // The chips are given no rectangle of their own: the grid layout places them.
  for (const auto& [name, color] : chips) {
    Node& chip = grid.AddChild(std::string("chip-") + name);
    Panel(chip, color, 20);
    Text& t = Label(chip, "name", Rect::Fill(), name, Theme::captionSize, Theme::onAccent, FontWeight::Bold);
    t.SetAlign(TextAlign::Center);
  }
}

void DateCard(Node& content, float& y, World& world) {
  Node& card = Card(content, "date-card-demo", "Date picker", y, 236);
  Node& n = card.AddChild("date-button");
  n.SetRect(TopLeft(kInset, 100, kCardWidth - 2 * kInset, Theme::touchHeight));
  Image& bg = Panel(n, Theme::field, 22);
  Button& b = n.Add<Button>();
  b.SetColors(Tint());
  b.SetTargetGraphic(bg);
  Rect inner = Rect::Fill();
  // A negative size on a filling rectangle shrinks it: the text keeps 28 units free on each side
  // of the button.
  inner.size = {-56.0f, 0.0f};
  // Read once, so the label's first text and the picker's first date are the same day.
  const LocalDateTime today = world.Clock().Now();
  const LocaleDates& dates = world.Numbers().Dates();
  Text& label = Label(n, "date-text", inner, dates.FormatMedium(today.year, today.month, today.day) + "  ▾");
  // Shared by the click handler and the picker's callback, so the picker reopens at the last date
  // chosen. Only year, month and day are updated; the time of day stays that of the build.
  auto chosen = std::make_shared<LocalDateTime>(today);
  Weak<Text> labelRef(label);
  World* w = &world;
  b.AddOnClick([w, chosen, labelRef] {
    // The callback has its own copies of what it needs, since it may run after the click handler
    // has returned. The choice is kept even if the label is gone by then.
    DatePicker::Open(*w, chosen->year, chosen->month, chosen->day, [w, chosen, labelRef](int yy, int mm, int dd) {
      chosen->year = yy;
      chosen->month = mm;
      chosen->day = dd;
      if (labelRef) labelRef->SetText(w->Numbers().Dates().FormatMedium(yy, mm, dd) + "  ▾");
    });
  });
}

void SpriteCard(Node& content, float& y) {
  Node& card = Card(content, "sprite-card", "Sprites", y, 408);
  const std::pair<const char*, Color> icons[] = {{"heart", AppTheme::social},
                                                 {"bubble", AppTheme::language},
                                                 {"sparkle", AppTheme::thinking},
                                                 {"step", AppTheme::movement}};
  // Matched to `icons` by index: both lists and the loop's bound of 4 have to change together.
  const char* names[] = {"Social", "Language", "Thinking", "Movement"};
  for (int i = 0; i < 4; ++i) {
    // Columns start at 40, 188, 336 and 484. The icon is 96 wide over a label of 128, so it is
    // shifted by (128 - 96) / 2 = 16 to sit centred above it.
    const float x = kInset + i * 148.0f;
    Node& icon = card.AddChild(std::string("icon-") + icons[i].first);
    icon.SetRect(TopLeft(x + 16, 96, 96, 96));
    Image& image = icon.Add<Image>();
    image.SetSprite(std::string("sprites/gallery/") + icons[i].first + ".svg");
    Text& t = Label(card, std::string("icon-name-") + icons[i].first, TopLeft(x, 200, 128, 36), names[i],
                    Theme::captionSize, icons[i].second, FontWeight::Bold);
    t.SetAlign(TextAlign::Center);
  }
  // A milestone row: the box toggles its check mark.
  Node& row = card.AddChild("milestone-row");
  row.SetRect(TopLeft(kInset, 264, kCardWidth - 2 * kInset, 104));
  Panel(row, Theme::background, 20);
  Text& what = Label(row, "milestone", TopLeft(24, 0, 420, 104), "Smiles back when you smile");
  what.SetWrap(true);
  Node& box = row.AddChild("check-box");
  box.SetRect(Rect::At({1.0f, 0.5f}, {64, 64}, {-24, 0}));
  // With the pivot at the box's right edge, the offset of -24 leaves 24 units to the row's edge.
  // Around a centred pivot the box, 64 wide, would stick out by 8. It is set after the rectangle,
  // which carries a pivot too.
  box.SetPivot({1.0f, 0.5f});
  Image& frame = Panel(box, Theme::card, 16);
  Button& toggle = box.Add<Button>();
  toggle.SetColors(Tint());
  toggle.SetTargetGraphic(frame);
  Node& mark = box.AddChild("check-mark");
  mark.SetRect(Rect::Fill());
  mark.Add<Image>().SetSprite("sprites/gallery/check.svg");
  mark.SetActive(false);
  Weak<Node> markRef(mark);
  // The mark's own active flag is the only record of the state, so there is no second value to
  // keep in step with it.
  toggle.AddOnClick([markRef] {
    if (markRef) markRef->SetActive(!markRef->ActiveSelf());
  });
}

void FadeCard(Node& content, float& y) {
  Node& card = Card(content, "fade-card", "Cross-fade", y, 236);
  Node& swatch = card.AddChild("swatch");
  swatch.SetRect(TopLeft(kInset, 100, 88, 88));
  Image& s = Panel(swatch, Color::Hex(0xFFFFFF), 44);
  // A fade of zero length puts the accent colour on at once, so the first tap fades from accent
  // and not from the panel's white.
  s.CrossFadeColor(Theme::accent, 0.0f);
  // What is left beside the swatch after three insets: 656 - 120 - 88 = 448 in a card 656 wide.
  const float w = kCardWidth - 3 * kInset - 88;
  Button& fade = PillButton(card, "fade-button", TopLeft(2 * kInset + 88, 100, w, Theme::touchHeight), "Fade colour",
                            AppTheme::boy, Theme::onAccent);
  Weak<Image> swatchRef(s);
  // Names the next fade's target, not the present colour: the first tap goes to the boy colour,
  // the second back to accent.
  auto toBoy = std::make_shared<bool>(true);
  fade.AddOnClick([swatchRef, toBoy] {
    if (!swatchRef) return;
    swatchRef->CrossFadeColor(*toBoy ? AppTheme::boy : Theme::accent, Theme::fadeSeconds);
    *toBoy = !*toBoy;
  });
}

}  // namespace

// Builds the whole screen under `root`, which must already belong to a world: a fixed header, then
// a scrolling column of cards. One running `y` passes through the card builders, so the order of
// their calls is the order on screen, and its final value is the content's height.
void BuildGalleryScreen(Node& root) {
  World& world = *root.GetWorld();
  // Loaded before any card exists, so the sound is registered before a button can ask for it.
  world.Audio().Load(kTapSound, "sounds/gallery-tap.wav");

  Node& screen = root.AddChild("gallery");
  screen.SetRect(Rect::Fill());
  kit::ScreenBackground(screen);

  Node& back = screen.AddChild("back");
  back.SetRect(TopLeft(Theme::margin, 40, 88, 88));
  Image& backBg = Panel(back, Theme::card, 44, true);
  Button& backButton = back.Add<Button>();
  backButton.SetColors(Tint());
  backButton.SetTargetGraphic(backBg);
  backButton.SetBackKey(true);
  backButton.AddOnClick([&world] { world.LoadScreen(ScreenNames::start); });
  Text& chevron = Label(back, "chevron", Rect::Fill(), "‹", 56, Theme::textPrimary, FontWeight::Bold);
  chevron.SetAlign(TextAlign::Center);
  Label(screen, "title", TopLeft(140, 46, 540, 76), "Widget gallery", Theme::titleSize, Theme::textPrimary,
        FontWeight::Bold);

  Node& viewport = screen.AddChild("gallery-scroll");
  Rect vr = Rect::Fill();
  // Pivoted at the bottom, the viewport loses its 152 units at the top only. The back button ends
  // at 40 + 88 = 128, which leaves 24 between header and cards.
  vr.pivot = {0.5f, 0.0f};
  vr.size = {0.0f, -152.0f};
  viewport.SetRect(vr);
  Image& catcher = viewport.Add<Image>();
  // Fully transparent, but it gives the viewport a surface to touch, also in the gaps between
  // cards.
  catcher.SetColor(Color::Hex(0xFFFFFF, 0.0f));
  ScrollView& scroll = viewport.Add<ScrollView>();
  Node& content = viewport.AddChild("gallery-content");
  Rect cr;
  // Spans the viewport's width and hangs from its top edge, so added height extends the content
  // downwards and leaves the first card where it is.
  cr.anchorMin = {0.0f, 1.0f};
  cr.anchorMax = {1.0f, 1.0f};
  cr.pivot = {0.5f, 1.0f};

  float y = 16.0f;
  TextCard(content, y);
  ButtonCard(content, y);
  FieldCard(content, y);
  DateCard(content, y, world);
  FillCard(content, y);
  ChartCard(content, y);
  GridCard(content, y);
  SpriteCard(content, y);
  FadeCard(content, y);
  // Known only once each card has added its share: 16 + 3192 for the nine cards + 9 * 32 = 3496,
  // which includes a gap of 32 under the last. The width of 0 adds nothing to the anchors' span.
  cr.size = {0.0f, y};
  content.SetRect(cr);
  scroll.SetContent(content);
}
