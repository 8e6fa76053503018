// SPDX-License-Identifier: Apache-2.0
#include "engine/widgets/DatePicker.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DimAround.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputRouter.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Theme.h"

namespace {

// Shows a month calendar as an overlay and keeps one chosen date, which also decides the month
// shown. Open limits the date and calls Build, which creates the title, buttons and 42 day cells
// once; from then on Refresh only rewrites them. Day taps, arrow keys and the step buttons all
// pass through SetDate, which holds the date within the year limits and the range before
// refreshing. Confirm and Cancel both end in Close, and closed_ lets only the first of them act.
constexpr int kMinYear = 1900;
constexpr int kMaxYear = 2200;
constexpr float kCardHeight = 808.0f;
constexpr float kCell = 84.0f;
constexpr float kRow = 72.0f;

// One set of words shared by all pickers, created at the first call.
DatePickerTexts& Texts() {
  static DatePickerTexts texts;
  return texts;
}

Text& Label(Node& node, std::string_view text, float size, Color color, FontWeight weight = FontWeight::Regular) {
  Text& t = node.Add<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetColor(color);
  t.SetWeight(weight);
  t.SetAlign(TextAlign::Center);
  return t;
}

// These colours multiply the background's own colour, so the untouched normal white leaves it as
// it is.
ColorBlock Tint() {
  ColorBlock c;
  c.highlighted = Color::Hex(0xF7F2EC);
  c.pressed = Color::Hex(0xE2D9CE);
  c.selected = Color::Hex(0xF2E6D8);
  c.fadeDuration = 0.1f;
  return c;
}

// A button with a centred label on a rounded background.
Button& MakeButton(Node& parent, std::string name, Rect rect, std::string_view label, Color background, Color textColor,
                   float radius, float textSize = Theme::bodySize) {
  Node& n = parent.AddChild(std::move(name));
  n.SetRect(rect);
  Image& bg = n.Add<Image>();
  bg.SetColor(background);
  bg.SetCornerRadius(radius);
  Button& b = n.Add<Button>();
  b.SetColors(Tint());
  // Tints the background at once with the colours set just before.
  b.SetTargetGraphic(bg);
  Node& ln = n.AddChild("label");
  ln.SetRect(Rect::Fill());
  Label(ln, label, textSize, textColor, FontWeight::Bold);
  return b;
}

}  // namespace

// Reaches only pickers opened later: Build reads the words once, and Refresh does not rewrite the
// weekday and button labels.
void DatePicker::SetTexts(DatePickerTexts texts) { Texts() = std::move(texts); }

DatePicker& DatePicker::Open(World& world, int year, int month, int day, Callback onConfirm) {
  // Over the screen as it was: only the picker is drawn over the last frame.
  Node& overlay = world.AddOverlay(world.Root(), "date-picker");
  overlay.SetRect(Rect::Fill());
  DatePicker& picker = overlay.Add<DatePicker>();
  picker.onConfirm_ = std::move(onConfirm);
  picker.year_ = std::clamp(year, kMinYear, kMaxYear);
  picker.month_ = std::clamp(month, 1, 12);
  // Needs the year and month already limited, since the month's length depends on both: 30
  // February 2026 becomes the 28th.
  picker.day_ = std::clamp(day, 1, LocalDateTime::DaysInMonth(picker.year_, picker.month_));
  picker.Build();
  // Without a router the picker still opens, but is not made modal.
  if (InputRouter* router = InputRouter::Of(world)) {
    router->Focus(nullptr);
    router->PushModal(picker);
  }
  return picker;
}

// Looks at the root's direct children only, and a later one replaces an earlier one. The closed_
// test skips a picker that was closed but is still in the tree.
DatePicker* DatePicker::Current(World& world) {
  DatePicker* top = nullptr;
  Node& root = world.Root();
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    Node& n = root.Child(i);
    if (n.IsDestroyed() || !n.ActiveSelf()) continue;
    if (auto* p = n.Get<DatePicker>(); p && !p->closed_) top = p;
  }
  return top;
}

void DatePicker::Build() {
  Node& overlay = GetNode();
  // The click handlers hold this weak reference rather than a plain pointer, so one that runs
  // after the picker is gone does nothing.
  Weak<DatePicker> self(this);
  // The dimmed backdrop takes every tap outside the card, and cancels. The card covers most of
  // the screen: the dim is blended only where it is seen.
  Image& dim = overlay.Add<Image>();
  // Fully transparent: the image is there for taps to hit, while DimAround paints the colour.
  dim.SetColor(Theme::dim.WithAlpha(0.0f));
  DimAround& around = overlay.Add<DimAround>();
  around.color = Theme::dim;
  around.cornerRadius = Theme::cornerRadius;
  Button& backdrop = overlay.Add<Button>();
  backdrop.SetFocusable(false);
  backdrop.AddOnClick([self] {
    if (self) self->Cancel();
  });

  Node& card = overlay.AddChild("date-card");
  card.SetRect(Rect::At({0.5f, 0.5f}, {Theme::cardWidth, kCardHeight}));
  Image& cardBg = card.Add<Image>();
  cardBg.SetColor(Theme::card);
  cardBg.SetCornerRadius(Theme::cornerRadius);
  cardBg.SetShadow(Shadow{Color::Hex(0x3C2814, 0.18f), 8.0f, 32.0f});
  around.opaque = Weak<Node>(card);
  card.Add<Button>().SetFocusable(false);  // taps on the card itself do nothing (the backdrop would cancel)

  // Offsets are from the card's top edge, with y pointing up, so lower rows have more negative
  // values.
  const float top = -40.0f;
  Node& title = card.AddChild("date-title");
  title.SetRect(Rect::At({0.5f, 1.0f}, {360.0f, 64.0f}, {0.0f, top - 4.0f}));
  title.SetPivot({0.5f, 1.0f});
  title_ = Weak<Text>(Label(title, "", Theme::headingSize, Theme::textPrimary, FontWeight::Bold));

  struct Step {
    const char* name;
    const char* glyph;
    float x;
    int months;
  };
  const Step steps[] = {{"date-prev-year", "«", 64, -12},
                        {"date-prev-month", "‹", 144, -1},
                        {"date-next-month", "›", Theme::cardWidth - 144, 1},
                        {"date-next-year", "»", Theme::cardWidth - 64, 12}};
  for (const Step& s : steps) {
    Rect r = Rect::At({0.0f, 1.0f}, {72.0f, 72.0f}, {s.x, top - 36.0f});
    // With the pivot in the middle, s.x is the button's centre; the radius of 36 is half its side
    // and makes it a circle.
    r.pivot = {0.5f, 0.5f};
    Button& b = MakeButton(card, s.name, r, s.glyph, Theme::field, Theme::textPrimary, 36.0f, Theme::headingSize);
    // Copied so that the handler keeps the number itself and not a reference into the local array.
    const int months = s.months;
    b.AddOnClick([self, months] {
      if (self) self->StepMonth(months);
    });
  }

  const float gridLeft = (Theme::cardWidth - 7 * kCell) / 2;
  const float weekTop = top - 104.0f;
  for (int i = 0; i < 7; ++i) {
    Node& w = card.AddChild("weekday");
    w.SetRect(Rect::At({0.0f, 1.0f}, {kCell, 40.0f}, {gridLeft + i * kCell, weekTop}));
    // Turns a weekday counted from Sunday into an index counted from Monday; adding 6 is
    // subtracting 1 modulo 7. With Sunday as the first day, column 0 gives (0 + 0 + 6) % 7 = 6,
    // "Su" in the default texts.
    const int mondayBased = (FirstWeekday() + i + 6) % 7;
    Label(w, Texts().weekdays[mondayBased], Theme::captionSize, Theme::textSecondary, FontWeight::Bold);
  }
  // Six rows are needed: up to 6 leading cells and 31 days take 37 cells, more than five rows
  // hold. Cell 17 is in row 2, column 3.
  for (int i = 0; i < 42; ++i) {
    const int row = i / 7, column = i % 7;
    Node& cell = card.AddChild("date-day");
    cell.SetRect(Rect::At({0.0f, 1.0f}, {kCell, kRow}, {gridLeft + column * kCell, weekTop - 48.0f - row * kRow}));
    Node& markNode = cell.AddChild("mark");
    markNode.SetRect(Rect::At({0.5f, 0.5f}, {64.0f, 64.0f}));
    Image& mark = markNode.Add<Image>();
    mark.SetColor(Theme::accent);
    mark.SetCornerRadius(32.0f);
    dayMarks_[i] = Weak<Image>(mark);
    // An invisible image over the whole cell, so that a tap beside the smaller mark still counts.
    // The button gets no target graphic; Refresh colours the day instead.
    Image& hit = cell.Add<Image>();
    hit.SetColor(Color::Hex(0xFFFFFF, 0.0f));
    Button& b = cell.Add<Button>();
    b.SetFocusable(false);  // the arrow keys move the day; Tab walks the other buttons
    dayButtons_[i] = Weak<Button>(b);
    Node& ln = cell.AddChild("label");
    ln.SetRect(Rect::Fill());
    dayLabels_[i] = Weak<Text>(Label(ln, "", Theme::bodySize, Theme::textPrimary));
    // The cell's day is worked out at the tap, because the same cell stands for another day once
    // the month changes. With 3 leading cells, cell 17 is day 17 - 3 + 1 = 15.
    b.AddOnClick([self, i] {
      if (self) self->SetDate(self->year_, self->month_, i - self->LeadingCells() + 1);
    });
  }

  const float buttonWidth = (Theme::cardWidth - 3 * 40.0f) / 2;
  Rect cancelRect = Rect::At({0.0f, 0.0f}, {buttonWidth, Theme::touchHeight}, {40.0f, 40.0f});
  Button& cancel = MakeButton(card, "date-cancel", cancelRect, Texts().cancel, Theme::field, Theme::textSecondary,
                              Theme::touchHeight / 2);
  cancel.AddOnClick([self] {
    if (self) self->Cancel();
  });
  Rect okRect = Rect::At({1.0f, 0.0f}, {buttonWidth, Theme::touchHeight}, {-40.0f, 40.0f});
  Button& ok =
      MakeButton(card, "date-confirm", okRect, Texts().confirm, Theme::accent, Theme::onAccent, Theme::touchHeight / 2);
  ok.AddOnClick([self] {
    if (self) self->Confirm();
  });
  // Fills in the title and day labels, which were created empty; it must come after all the weak
  // references above are set.
  Refresh();
}

std::string DatePicker::Title() const { return GetWorld().Numbers().Dates().FormatMedium(year_, month_, day_); }

int DatePicker::FirstWeekday() const { return GetWorld().Numbers().Dates().FirstDayOfWeek(); }

// Adding 7 keeps the difference from going negative. March 2026 begins on a Sunday (0), so with
// weeks from Monday (1) it is (0 - 1 + 7) % 7 = 6.
int DatePicker::LeadingCells() const { return (LocalDateTime{year_, month_, 1}.DayOfWeek() - FirstWeekday() + 7) % 7; }

void DatePicker::Refresh() {
  if (Text* t = title_.Get()) t->SetText(Title());
  const int first = LeadingCells();
  const int days = LocalDateTime::DaysInMonth(year_, month_);
  for (int i = 0; i < 42; ++i) {
    // Runs below 1 before the month and above `days` after it: with 6 leading cells, cell 0 is day
    // -5 and cell 6 is day 1.
    const int day = i - first + 1;
    const bool inMonth = day >= 1 && day <= days;
    const bool choosable = inMonth && InRange(year_, month_, day);
    if (Button* b = dayButtons_[i].Get()) {
      // Hides the whole cell, label and mark included, so days of the neighbouring months are not
      // shown.
      b->GetNode().SetActive(inMonth);
      b->SetInteractable(choosable);
    }
    if (Text* l = dayLabels_[i].Get()) {
      l->SetText(inMonth ? std::to_string(day) : std::string());
      // The chosen day is tested first, as its text lies on the accent mark. day_ is within the
      // month, so no cell outside it can match.
      l->SetColor(day == day_ ? Theme::onAccent
                  : choosable ? Theme::textPrimary
                              : Theme::textSecondary.WithAlpha(0.4f));
      l->SetWeight(day == day_ ? FontWeight::Bold : FontWeight::Regular);
    }
    if (Image* m = dayMarks_[i].Get()) m->GetNode().SetActive(day == day_);
  }
}

void DatePicker::SetDate(int year, int month, int day) {
  year_ = std::clamp(year, kMinYear, kMaxYear);
  month_ = std::clamp(month, 1, 12);
  day_ = std::clamp(day, 1, LocalDateTime::DaysInMonth(year_, month_));
  // Compared as day counts, so the range may span months or years. With a range of 10 to 20 March,
  // 31 March becomes the 20th; year and month are replaced too, as the nearest allowed day may lie
  // in another month.
  const int64_t chosen = LocalDateTime::DaysFromCivil(year_, month_, day_);
  if (chosen < first_ || chosen > last_) {
    const LocalDateTime d = LocalDateTime::FromCivilDays(std::clamp(chosen, first_, last_));
    year_ = d.year;
    month_ = d.month;
    day_ = d.day;
  }
  Refresh();
}

void DatePicker::SetRange(const LocalDateTime& first, const LocalDateTime& last) {
  first_ = LocalDateTime::DaysFromCivil(first.year, first.month, first.day);
  // A last day before the first is raised to it, leaving a range of one day; std::clamp in SetDate
  // needs its lower bound not above the upper.
  last_ = std::max(first_, LocalDateTime::DaysFromCivil(last.year, last.month, last.day));
  SetDate(year_, month_, day_);
}

bool DatePicker::InRange(int year, int month, int day) const {
  const int64_t d = LocalDateTime::DaysFromCivil(year, month, day);
  return d >= first_ && d <= last_;
}

// Counts in civil days, so a step crosses month ends: one day back from 1 March 2026 is 28
// February.
void DatePicker::StepDays(int days) {
  const LocalDateTime d = LocalDateTime::FromCivilDays(LocalDateTime::DaysFromCivil(year_, month_, day_) + days);
  SetDate(d.year, d.month, d.day);
}

void DatePicker::StepMonth(int months) {
  // Months counted from year 0 with January as 0, so division gives the year back. One month
  // before January 2026 is 24312 - 1 = 24311, which is year 2025, remainder 11: December. SetDate
  // shortens the day where needed, and the longer day is not remembered: 31 March goes to 28
  // February, then to 28 March.
  int index = year_ * 12 + (month_ - 1) + months;
  SetDate(index / 12, index % 12 + 1, day_);
}

void DatePicker::StepYear(int years) { StepMonth(years * 12); }

void DatePicker::Close() {
  // Set before the node is destroyed, so a further Confirm or Cancel returns early and Current
  // passes this picker over.
  closed_ = true;
  GetNode().Destroy();
}

void DatePicker::Confirm() {
  if (closed_) return;
  // Closed before the callback runs, so a callback that asks for Current does not get this picker.
  Close();
  if (onConfirm_) {
    // The date and the callback are moved to locals, so the call does not read them from the
    // picker.
    const int y = year_, m = month_, d = day_;
    Callback callback = std::move(onConfirm_);
    GetWorld().Invoke(this, "date confirmed", [&] { callback(y, m, d); });
  }
}

void DatePicker::Cancel() {
  if (closed_) return;
  Close();
}

bool DatePicker::OnKey(const InputEvent& event) {
  switch (event.key) {
    case Key::Left:
      StepDays(-1);
      return true;
    case Key::Right:
      StepDays(1);
      return true;
    // Seven days are one row of the grid, so the mark keeps its column.
    case Key::Up:
      StepDays(-7);
      return true;
    case Key::Down:
      StepDays(7);
      return true;
    case Key::Enter:
      Confirm();
      return true;
    case Key::Escape:
      Cancel();
      return true;
    default:
      return false;
  }
}
