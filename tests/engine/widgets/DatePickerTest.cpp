// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "engine/platform/Services.h"
#include "engine/render/CairoRenderer.h"
#include "engine/render/PixelDifference.h"
#include "engine/widgets/DatePicker.h"
#include "engine/widgets/DimAround.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetWorld.h"

namespace {

using Date = std::tuple<int, int, int>;

// Opens a date picker in a test world and drives it by keys, taps and direct calls, then checks
// the date it holds, its title and what it reports. Open steps one frame before it hands the
// picker back, and the callback it passes stores the confirmed date in picked, which stays empty
// until then. Keys and taps travel through the world's input queue and a frame step, while
// StepMonth and SetDate act on the picker at once. The callback holds the address of its
// PickerWorld, so that object must stay where it was built.
struct PickerWorld : WidgetWorld {
  DatePicker& Open(int y, int m, int d) {
    DatePicker& p = DatePicker::Open(world, y, m, d, [this](int yy, int mm, int dd) { picked = Date{yy, mm, dd}; });
    Frames();
    return p;
  }
  std::optional<Date> picked;
};

TEST(DatePickerTest, ConfirmCallsBackWithTheChosenDateAndCloses) {
  PickerWorld w;
  DatePicker& p = w.Open(2026, 3, 15);
  EXPECT_EQ(DatePicker::Current(w.world), &p);
  EXPECT_EQ(p.Title(), "Mar 15, 2026");
  w.Key(Key::Right);
  w.Key(Key::Down);
  // One day for Right and seven for Down: 15 + 1 + 7 = 23. Neither key closes the picker.
  EXPECT_EQ(Date(p.Year(), p.Month(), p.Day()), Date(2026, 3, 23));
  // Enter takes the picker's node out of the tree, so p is not read after this; the checks below
  // ask the world instead.
  w.Key(Key::Enter);
  EXPECT_EQ(w.picked, Date(2026, 3, 23));
  EXPECT_EQ(DatePicker::Current(w.world), nullptr);
  EXPECT_EQ(w.world.Root().Find("date-picker"), nullptr);
}

TEST(DatePickerTest, CancelChangesNothing) {
  // One round for each way out: Escape, the cancel button and a tap beside the card. A round ends
  // with its picker closed, so each one builds a fresh world.
  for (int how = 0; how < 3; ++how) {
    PickerWorld w;
    DatePicker& p = w.Open(2026, 3, 15);
    // Moves on to April first, so that there is a changed date which closing must not report.
    p.StepMonth(1);
    if (how == 0) w.Key(Key::Escape);
    if (how == 1) w.Tap(w.world.Root().Find("date-cancel")->GetWorldRect().Center());
    if (how == 2) w.Tap({360, 20});  // beside the card
    w.Frames();
    EXPECT_FALSE(w.picked) << how;
    EXPECT_EQ(DatePicker::Current(w.world), nullptr) << how;
  }
}

TEST(DatePickerTest, TheDimBesideTheCardLooksLikeADimOverEverything) {
  PickerWorld w;
  Node& screen = w.world.Root().AddChild("screen");
  for (int i = 0; i < 16; ++i) {
    Node& stripe = screen.AddChild("stripe");
    stripe.SetRect(Rect::At({0.0f, 0.0f}, {720, 40}, {0, 80.0f * i}));
    stripe.Add<Image>().SetColor(Color::Hex(i % 2 ? 0x3070C0 : 0xE0A030));
  }
  // Two renderers hold two pictures of the same world, one with the dim drawn around the card and
  // one with it drawn everywhere.
  CairoRenderer around(w.world.Files(), w.world.Log()), whole(w.world.Files(), w.world.Log());
  for (CairoRenderer* r : {&around, &whole}) {
    r->SetPixelDensity(1.5f);
    r->SetDamageTracking(false);
  }
  w.world.SetRenderer(&around);
  DatePicker& p = w.Open(2026, 3, 15);
  w.world.MarkDirty();
  w.Frames();
  // The same dim blended over all of it.
  p.GetNode().Get<DimAround>()->opaque = nullptr;
  w.world.SetRenderer(&whole);
  // opaque is a plain field, so writing it announces no change; MarkDirty has the next frame drawn
  // anew, now into the second renderer.
  w.world.MarkDirty();
  w.Frames();
  EXPECT_EQ(PixelDifference(around, whole), 0);
}

TEST(DatePickerTest, MonthAndYearStepsKeepTheDayInTheMonth) {
  PickerWorld w;
  DatePicker& p = w.Open(2024, 1, 31);
  struct Row {
    int months;
    Date after;
  };
  // The steps add up, each starting from the date the last one left. The 31st is cut to 29 in
  // leap-year February and to 28 a year later, and it stays 28 in December: the day first asked
  // for is not remembered.
  for (Row r : {Row{1, {2024, 2, 29}}, Row{12, {2025, 2, 28}}, Row{-2, {2024, 12, 28}}, Row{-12, {2023, 12, 28}}}) {
    p.StepMonth(r.months);
    EXPECT_EQ(Date(p.Year(), p.Month(), p.Day()), r.after) << r.months;
  }
  w.Tap(w.world.Root().Find("date-next-year")->GetWorldRect().Center());
  EXPECT_EQ(p.Title(), "Dec 28, 2024");
  w.Tap(w.world.Root().Find("date-prev-month")->GetWorldRect().Center());
  EXPECT_EQ(p.Title(), "Nov 28, 2024");
}

TEST(DatePickerTest, TappingADayChoosesIt) {
  PickerWorld w;
  w.Open(2026, 3, 15);
  Node* card = w.world.Root().Find("date-card");
  ASSERT_NE(card, nullptr);
  int seen = 0;
  for (size_t i = 0; i < card->ChildCount(); ++i) {
    Node& cell = card->Child(i);
    // Day cells that the month does not use are inactive. Skipping them makes the second active
    // cell the 2nd, whatever weekday the month starts on.
    if (cell.Name() != "date-day" || !cell.ActiveSelf()) continue;
    if (++seen == 2) w.Tap(cell.GetWorldRect().Center());
  }
  EXPECT_EQ(seen, 31);
  w.Tap(w.world.Root().Find("date-confirm")->GetWorldRect().Center());
  EXPECT_EQ(w.picked, Date(2026, 3, 2));
}

TEST(DatePickerTest, TheWeekStartsOnTheLocalesFirstDay) {
  // March 2026 starts on a Sunday.
  struct Case {
    const char* locale;
    const char* firstColumn;
    int cellOfTheFirst;
    const char* title;
  } cases[] = {{"en_US", "Su", 0, "Mar 15, 2026"}, {"ro_RO", "Mo", 6, "15 mar. 2026"}};
  for (const Case& c : cases) {
    Services services = Services::ForTests();
    services.numbers = std::make_unique<Numbers>(c.locale);
    World world(std::move(services));
    // Nothing is confirmed here, so a null callback will do. No frame is stepped either: Open
    // alone has already built the title and the cells.
    DatePicker& p = DatePicker::Open(world, 2026, 3, 15, nullptr);
    EXPECT_EQ(p.Title(), c.title);
    Node* card = world.Root().Find("date-card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Find("weekday")->Get<Text>()->GetText(), c.firstColumn) << c.locale;
    // Counts the unused cells ahead of the first active one, which gives the column of the 1st: 0
    // when the week starts on Sunday, 6 when Monday to Saturday come before it.
    int cell = 0;
    for (size_t i = 0; i < card->ChildCount(); ++i)
      if (card->Child(i).Name() == "date-day") {
        if (card->Child(i).ActiveSelf()) break;
        ++cell;
      }
    EXPECT_EQ(cell, c.cellOfTheFirst) << c.locale;
  }
}

TEST(DatePickerTest, AnImpossibleStartDateFallsBackInsideTheMonth) {
  PickerWorld w;
  // February 2026 has 28 days, so the day is cut to 28 and the month kept, instead of running over
  // into March.
  DatePicker& p = w.Open(2026, 2, 31);
  EXPECT_EQ(Date(p.Year(), p.Month(), p.Day()), Date(2026, 2, 28));
}

TEST(DatePickerTest, DaysOutsideTheRangeCannotBeChosen) {
  PickerWorld w;
  DatePicker& p = w.Open(2026, 3, 15);
  // The ends carry a time of day, but days are allowed as a whole: the 15th can be chosen although
  // the range ends at 18:00.
  p.SetRange(LocalDateTime{2026, 3, 10}, LocalDateTime{2026, 3, 15, 18});
  // A tap on the 20th and on the 2nd does nothing; keys and steps stop at the ends.
  Node* card = w.world.Root().Find("date-card");
  int day = 0;
  for (size_t i = 0; i < card->ChildCount(); ++i) {
    Node& cell = card->Child(i);
    if (cell.Name() != "date-day" || !cell.ActiveSelf()) continue;
    // The increment runs once for each active cell, before either comparison, so both look at the
    // same day number.
    if (++day == 20 || day == 2) w.Tap(cell.GetWorldRect().Center());
  }
  EXPECT_EQ(Date(p.Year(), p.Month(), p.Day()), Date(2026, 3, 15));
  w.Key(Key::Right);
  EXPECT_EQ(Date(p.Year(), p.Month(), p.Day()), Date(2026, 3, 15));
  // A month back would be 15 February, which is before the range, so the date lands on its lower
  // end.
  p.StepMonth(-1);
  EXPECT_EQ(Date(p.Year(), p.Month(), p.Day()), Date(2026, 3, 10));
  // A date past the range is pulled back to the upper end, so Enter confirms 15 March 2026.
  p.SetDate(2027, 1, 1);
  w.Key(Key::Enter);
  EXPECT_EQ(w.picked, Date(2026, 3, 15));
}

}  // namespace
