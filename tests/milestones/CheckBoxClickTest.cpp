// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "engine/widgets/DatePicker.h"
#include "engine/widgets/Text.h"
#include "milestones/CheckBoxClick.h"
#include "milestones/MilestoneTestSupport.h"
#include "ui/ToastTestSupport.h"

using mstest::App;

// The 2 months row (milestones 1-8), opened, with the pinned header showing the same month.
class CheckOffTest : public ::testing::Test {
 protected:
  // Both categories must exist and be active before they get their month number, and the milestone
  // rows must be made before a box can be taken from them, so the order of these steps matters.
  CheckOffTest() {
    // Fixes today at Dec 23, 2026, the day the picker is expected to preselect and the latest one
    // it accepts.
    app.db.Clock().Set({2026, 12, 23, 9, 30});
    app.db.Prefs().SetInt("options_sound", 1);
    month = &mstest::MakeCategory(app.Root(), "month");
    pinned = &mstest::MakeCategory(app.Root(), "pinned");
    // The pinned category never gets a milestone list here, yet its percentage is expected to
    // follow the month's.
    pinned->pinned = true;
    app.world().FlushActivation();
    month->SetMonthNumber(2);
    pinned->SetMonthNumber(2);
    month->PopulateAchievementList();
    app.Step();
    month->contentHolder->SetActive(true);  // the month is opened
    app.world().FlushActivation();
    // Entry 0 is milestone 1 and entry 1 is milestone 2, which is why the tests store and count
    // under the ids 1 and 2.
    box = month->entries.at(0)->Get<AchievementEntry>()->checkBox.Get();
  }
  std::string Date() { return box->text->GetText(); }
  // Reads the date node's own active flag, not its text, so a date that is hidden but still filled
  // in counts as not shown.
  bool DateShown() { return box->text->GetNode().ActiveSelf(); }
  // Hands out a reference, so a test that compares before and after a tap has to save the size
  // first, not the list.
  const std::vector<std::string>& Played() { return static_cast<RecordingAudio&>(app.world().Audio()).Played(); }

  App app;
  // These three point at components inside the app's world and are usable only as long as it and
  // their nodes live.
  AchievementCategory* month = nullptr;
  AchievementCategory* pinned = nullptr;
  CheckBoxClick* box = nullptr;
};

// Follows one mark from the tap to the stored row: the tap only opens the picker, and it is
// Confirm that turns the box on, writes the row, shows the date and plays the sound.
TEST_F(CheckOffTest, MarkingGoesThroughThePickerWithTodayPreselected) {
  EXPECT_FALSE(box->IsOn());
  box->OnClick();
  DatePicker* picker = DatePicker::Current(app.world());
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->Year(), 2026);
  EXPECT_EQ(picker->Month(), 12);
  EXPECT_EQ(picker->Day(), 23);
  EXPECT_FALSE(box->IsOn());  // off while the dialog is open
  EXPECT_EQ(app.Stored(1), 0);

  // Not before the birth (03/15/2025) nor after today.
  picker->SetDate(2024, 3, 5);
  // Packs the date into one number to compare it at once: 2025 * 10000 + 3 * 100 + 15 = 20250315,
  // the birth date, to which Mar 5, 2024 was moved up.
  EXPECT_EQ(picker->Year() * 10000 + picker->Month() * 100 + picker->Day(), 20250315);
  picker->SetDate(2027, 1, 1);
  EXPECT_EQ(picker->Year() * 10000 + picker->Month() * 100 + picker->Day(), 20261223);
  // A day inside the range is kept as it is. It then appears in two forms, "Jun 5, 2025" on the
  // box and "06/05/2025" in the table.
  picker->SetDate(2025, 6, 5);
  picker->Confirm();
  EXPECT_TRUE(box->IsOn());
  EXPECT_EQ(box->image->Sprite(), "on.svg");
  EXPECT_TRUE(DateShown());
  EXPECT_EQ(Date(), "Reached on Jun 5, 2025");
  auto rows = app.db.Db().Query(
      "SELECT achieved, date_achieved FROM baby_milestones WHERE dev_milestone = 1 AND baby = ?", {app.child});
  ASSERT_EQ(rows->Rows.size(), 1u);
  EXPECT_EQ(rows->Rows[0]->GetInt("achieved"), 1);
  EXPECT_EQ(rows->Rows[0]->GetString("date_achieved"), "06/05/2025");
  // Comparing the whole list shows that the mark made exactly one sound and that nothing before it
  // made another.
  EXPECT_EQ(Played(), std::vector<std::string>{"sounds/achievement.wav"});
  const auto& log = app.db.Log().Lines();
  EXPECT_NE(std::find(log.begin(), log.end(), "PlayAchievementSound"), log.end());
}

// A change only sets shouldUpdate; the next step recomputes the percentages of the row and of the
// pinned header and clears the flag again.
TEST_F(CheckOffTest, PercentagesChangeAtTheEndOfTheFrameOfTheChange) {
  struct Step {
    const char* what;
    const char* before;  // right after the change
    // One of the month's 8 milestones is 12.5%, shown as 12%.
    const char* after;   // after that frame
  } steps[] = {{"mark", "0%", "12%"}, {"unmark", "12%", "0%"}};
  // Both passes use the same box, so their order matters: the unmark starts from the mark that the
  // first pass stored.
  for (const Step& s : steps) {
    if (std::string(s.what) == "mark") {
      box->OnClick();
      DatePicker::Current(app.world())->Confirm();
    } else {
      box->OnClick();
    }
    EXPECT_TRUE(box->shouldUpdate) << s.what;
    EXPECT_EQ(mstest::Percent(*month), s.before) << s.what;
    EXPECT_EQ(mstest::Percent(*pinned), s.before) << s.what;
    app.Step();
    EXPECT_FALSE(box->shouldUpdate) << s.what;
    EXPECT_EQ(mstest::Percent(*month), s.after) << s.what;
    EXPECT_EQ(mstest::Percent(*pinned), s.after) << s.what;
  }
}

// One milestone can have several rows. Two are stored here, and a single tap has to delete both
// without asking for a date.
TEST_F(CheckOffTest, UnmarkingIsImmediateAndRemovesEveryStoredRow) {
  app.Achieve(1, "01/01/2026");
  app.Achieve(1, "01/02/2026");
  // Achieve writes to the data and leaves the box alone. Were the box still off, the tap would
  // open the picker instead of unmarking.
  box->SetIsOn(true);
  const size_t played = Played().size();
  box->OnClick();
  EXPECT_EQ(DatePicker::Current(app.world()), nullptr);
  EXPECT_FALSE(box->IsOn());
  EXPECT_EQ(box->image->Sprite(), "off.svg");
  EXPECT_FALSE(DateShown());
  EXPECT_EQ(app.Stored(1), 0);
  EXPECT_EQ(Played().size(), played);  // no sound for taking a mark back
}

// Unmarking hands the deleted rows to the toast's action, and pressing it writes them back with
// their own dates rather than today's.
TEST_F(CheckOffTest, UndoStoresTheUnmarkedRowsAgainWithTheirDates) {
  // The fixture has no toast of its own, so the other tests unmark without one.
  Toast& toast = AddToast(app.world());
  app.Achieve(1, "01/01/2026");
  app.Achieve(1, "01/02/2026");
  // Gives each row as text such as "1 01/01/2026", sorted by date, so the comparison doesn't
  // depend on the order in which the rows were put back.
  auto stored = [&] {
    std::vector<std::string> rows;
    const auto table = app.db.Db().Query(
        "SELECT achieved, date_achieved FROM baby_milestones WHERE dev_milestone = 1 AND baby = ? ORDER BY "
        "date_achieved",
        {app.child});
    for (const auto& row : table->Rows)
      rows.push_back(std::to_string(row->GetInt("achieved")) + " " + row->GetString("date_achieved"));
    return rows;
  };
  const std::vector<std::string> before = stored();
  box->SetIsOn(true);
  box->OnClick();
  app.Step();
  EXPECT_EQ(app.Stored(1), 0) << "unmarking stays immediate";
  EXPECT_EQ(mstest::Percent(*month), "0%");
  ASSERT_TRUE(toast.IsShowing());
  EXPECT_TRUE(toast.action->GetNode().ActiveSelf());

  toast.action->Press();
  EXPECT_EQ(stored(), before);
  EXPECT_TRUE(box->IsOn());
  // Of the two stored dates, Jan 1 and Jan 2, the box shows the earlier one.
  EXPECT_EQ(Date(), "Reached on Jan 1, 2026");
  app.Step();
  // Two rows of one milestone count once: 1 of 8 is 12%, where 2 of 8 would be 25%.
  EXPECT_EQ(mstest::Percent(*month), "12%");
  EXPECT_EQ(mstest::Percent(*pinned), "12%");
  EXPECT_FALSE(toast.IsShowing());

  // Marked again through the picker before Undo: the offer goes, no second mark is stored.
  box->OnClick();
  ASSERT_TRUE(toast.IsShowing());
  // The box is off by now, so this second tap opens the picker.
  box->OnClick();
  DatePicker* picker = DatePicker::Current(app.world());
  ASSERT_NE(picker, nullptr);
  picker->Confirm();
  EXPECT_FALSE(toast.IsShowing());
  // The toast no longer offers the undo, so it is called directly with a table of one row. As the
  // milestone is marked again, nothing may be added and the count stays at 1.
  ResultTable removed;
  removed.Rows.push_back(std::make_shared<ResultRow>());
  box->Undo(removed);
  EXPECT_EQ(app.Stored(1), 1);
}

// A mark that cannot be stored or taken back leaves the box as the file has it, and the
// screen says why.
TEST_F(CheckOffTest, AChangeThatCannotBeStoredIsSaidAndTheBoxShowsWhatIsStored) {
  // Nothing hands the banner to the code that reports a failed save, so the two node names have to
  // stay as they are. It starts hidden so that its showing up proves something.
  Node& banner = app.Root().AddChild("save-error");
  Text& said = banner.AddChild("save-error-text").Add<Text>();
  banner.SetActive(false);
  // Has to be stored while writing still works; this is the row whose deletion fails further down.
  app.Achieve(2, "01/01/2026");
  app.db.Db().Execute("PRAGMA query_only = 1");
  box->OnClick();
  DatePicker::Current(app.world())->Confirm();
  EXPECT_FALSE(box->IsOn());
  EXPECT_EQ(Played().size(), 0u);
  EXPECT_TRUE(banner.ActiveSelf());
  EXPECT_EQ(said.GetText(), "Could not save: your data is read-only. Nothing was changed.");

  CheckBoxClick* second = month->entries.at(1)->Get<AchievementEntry>()->checkBox.Get();
  // Set by hand to match the stored row, so that the tap takes the unmarking path.
  second->SetIsOn(true);
  second->OnClick();
  EXPECT_TRUE(second->IsOn()) << "still stored, so still shown";
  app.db.Db().Execute("PRAGMA query_only = 0");
  EXPECT_EQ(app.Stored(1), 0);
  EXPECT_EQ(app.Stored(2), 1);
}

// A cancelled picker also leaves shouldUpdate clear, so no percentage is recomputed for it.
TEST_F(CheckOffTest, ClosingThePickerChangesNothing) {
  box->OnClick();
  DatePicker::Current(app.world())->Cancel();
  app.Step();
  EXPECT_FALSE(box->IsOn());
  EXPECT_FALSE(box->shouldUpdate);
  EXPECT_EQ(app.Stored(1), 0);
}

// The current child changes while the picker is open. Stored() counts for the app's first child,
// so 1 means that the mark went to the child current at the tap, not at Confirm.
TEST_F(CheckOffTest, TheDateIsStoredForTheChildOfTheTap) {
  const int other = app.db.AddChild("Ben");
  box->OnClick();
  app.db.Prefs().SetInt("loadId", other);
  DatePicker::Current(app.world())->Confirm();
  EXPECT_EQ(app.Stored(1), 1);
}

TEST_F(CheckOffTest, OpeningAMonthShowsTheStoredStateAndDateAsTheLocaleReadsIt) {
  app.Achieve(2, "07-04-2025");  // stored as "07/04/2025"
  app.manager().UpdateAchieved(std::to_string(app.child));
  CheckBoxClick* second = month->entries.at(1)->Get<AchievementEntry>()->checkBox.Get();
  box->SetIsOn(true);  // shown on, though nothing is stored for milestone 1
  // The boxes take over the stored state when the month opens, so it is hidden and shown again,
  // with a flush after each change.
  month->contentHolder->SetActive(false);
  app.world().FlushActivation();
  month->contentHolder->SetActive(true);
  app.world().FlushActivation();
  EXPECT_TRUE(second->IsOn());
  // The stored date reads month first: 07/04 is Jul 4, not Apr 7.
  EXPECT_EQ(second->text->GetText(), "Reached on Jul 4, 2025");
  EXPECT_FALSE(box->IsOn());
}

// Without the data manager nothing is stored or deleted and no refresh is marked; a tap on an
// on box still turns it off.
TEST_F(CheckOffTest, WithoutTheDataManagerNothingIsStoredOrDeleted) {
  app.Achieve(2, "01/01/2026");
  CheckBoxClick* marked = month->entries.at(1)->Get<AchievementEntry>()->checkBox.Get();
  marked->SetIsOn(true);
  box->OnClick();
  // The manager goes after the tap and before Confirm, with a frame in between, so Confirm has to
  // cope with its absence. From here on Achieve and Choose, which go through it, can't be used.
  app.db.world->Root().Find("Database")->Destroy();
  app.Step();
  DatePicker::Current(app.world())->Confirm();
  EXPECT_FALSE(box->IsOn());
  EXPECT_FALSE(box->shouldUpdate);

  marked->OnClick();
  EXPECT_EQ(DatePicker::Current(app.world()), nullptr);
  EXPECT_FALSE(marked->IsOn());
  EXPECT_FALSE(marked->shouldUpdate);
}

// This is the form in which date_achieved is stored; month and day are padded to two digits, so 3
// and 5 become "03/05".
TEST(CheckBoxClick, FormatsDatesMonthFirstWithLeadingZeros) {
  EXPECT_EQ(CheckBoxClick::FormatDate(2024, 3, 5), "03/05/2024");
  EXPECT_EQ(CheckBoxClick::FormatDate(2026, 12, 31), "12/31/2026");
}
