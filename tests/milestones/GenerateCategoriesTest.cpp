// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "milestones/GenerateCategories.h"
#include "milestones/MilestoneTestSupport.h"
#include "milestones/ScrollContentExpandable.h"
#include "milestones/ToggleClick.h"
#include "ui/AppTheme.h"

using mstest::App;

namespace {

// The catalogue's 12 months and a 13th of the tests' own, built into a list container.
class BuilderTest : public ::testing::Test {
 protected:
  // The extra month is added first, so that it is in the data by the time the builder starts. The
  // builder's node stays inactive until Start(), which leaves each test time to set batch size and
  // colours.
  BuilderTest() {
    // Makes milestones 901 and 902 in categories 1 and 2; month 99 is expected as the last row,
    // index 12.
    app.AddMonth(99, {1, 2}, 901);
    Node& content = app.Root().AddChild("content");
    content.SetRect(mstest::TopRow(0.0f));
    list = &app.Root().AddChild("list").Add<ScrollContentExpandable>();
    list->contentHolder = Weak<Node>(content);
    Node& node = app.Root().AddChild("builder");
    node.SetActive(false);  // starts when shown
    builder = &node.Add<GenerateCategories>();
    builder->holder = Weak<Node>(content);
    builder->scrollContent = Weak<ScrollContentExpandable>(list);
    // Together with the 60 high template row this gives the step of 70 that the position checks
    // use: row 3 lies at -210.
    builder->distance = 10.0f;
    // Runs for each row made. The toggle's index and scrollScript and the category's scrollContent
    // are left unset here, because filling them in is the builder's part.
    builder->rowTemplate = MakeNodeTemplate("month", mstest::TopRow(60.0f), [](Node& row) {
      AchievementCategory& c = mstest::FillCategory(row);
      ToggleClick& t = row.Add<ToggleClick>();
      t.myTransform = Weak<Node>(row);
      t.script = Weak<AchievementCategory>(c);
      t.targetTransform = c.contentHolder;
    });
  }
  size_t Made() { return list->content->size(); }
  // Runs one frame itself, so with a batch of 5 it returns with 5 rows made.
  void Start() {
    builder->GetNode().SetActive(true);
    app.Step();
  }

  App app;
  ScrollContentExpandable* list = nullptr;
  GenerateCategories* builder = nullptr;
};

}  // namespace

// 13 rows in batches of 5 take three frames, 5, 10 and 13, the last batch being a short one.
TEST_F(BuilderTest, MakesABatchPerFrame) {
  builder->instancesPerFrame = 5;
  builder->colors = {AppTheme::social};
  Start();
  EXPECT_EQ(Made(), 5u);
  app.Step();
  EXPECT_EQ(Made(), 10u);
  app.Step();
  EXPECT_EQ(Made(), 13u);
  EXPECT_TRUE(builder->Done());
  EXPECT_EQ(list->content, builder->entries);  // the same list object
  EXPECT_EQ(list->elementsCount, 13);
  // 13 rows of 60 with a gap of 10 after each but the last: 70 * 13 - 10 = 900.
  EXPECT_FLOAT_EQ(list->contentHolder->GetRect().size.y, 70.0f * 13 - 10.0f);
  for (int i = 0; i < 13; ++i) {
    Node& row = *list->Row(i);
    EXPECT_EQ(row.Name(), "month-" + std::to_string(i));
    EXPECT_FLOAT_EQ(row.GetRect().offset.y, -70.0f * i);
    EXPECT_EQ(row.Get<ToggleClick>()->index, i);
    EXPECT_EQ(row.Get<ToggleClick>()->scrollScript.Get(), list);
    EXPECT_EQ(row.Get<AchievementCategory>()->scrollContent.Get(), list);
  }
  AchievementCategory& first = *list->Row(0)->Get<AchievementCategory>();
  EXPECT_EQ(first.MonthNumber(), 2);
  EXPECT_EQ(first.text->GetText(), "2 months");
  EXPECT_EQ(first.entries.size(), 8u);
  EXPECT_EQ(list->Row(12)->Get<AchievementCategory>()->MonthNumber(), 99);
}

// A batch of 0 would never get the list done, so it is raised to 1: one row after the first frame,
// two after the second.
TEST_F(BuilderTest, ABatchSizeBelowOneCountsAsOne) {
  builder->instancesPerFrame = 0;
  builder->colors = {AppTheme::social};
  Start();
  EXPECT_EQ(Made(), 1u);
  app.Step();
  EXPECT_EQ(Made(), 2u);
}

// Row i takes colour i % 3, so row 3 starts over with the first; the fill and the track behind it
// get the same one.
TEST_F(BuilderTest, ColoursCycleOverTheRows) {
  const Color colors[] = {AppTheme::social, AppTheme::language, AppTheme::thinking};
  builder->colors.assign(std::begin(colors), std::end(colors));
  Start();
  // The batch size is left at its default here, which is enough for all 13 rows in the first
  // frame.
  ASSERT_EQ(Made(), 13u);
  for (int i = 0; i < 13; ++i) {
    AchievementCategory& c = *list->Row(i)->Get<AchievementCategory>();
    EXPECT_EQ(c.image->GetColor(), colors[i % 3]) << i;
    EXPECT_EQ(c.circle->GetColor(), colors[i % 3]) << i;
  }
}

// With an empty colour list there is nothing to cycle through, so each row takes kNeutral. The log
// gets one line for the whole list, not one a row.
TEST_F(BuilderTest, WithoutColoursRowsAreGreyAndItIsLoggedOnce) {
  Start();
  ASSERT_EQ(Made(), 13u);
  EXPECT_EQ(list->Row(4)->Get<AchievementCategory>()->image->GetColor(), GenerateCategories::kNeutral);
  int lines = 0;
  for (const std::string& line : app.db.Log().Lines()) lines += line.starts_with("GenerateCategories:");
  EXPECT_EQ(lines, 1);
}

// The month is opened when 10 of the 13 rows exist. Row 5 is there already and has to be moved by
// the opening; row 12 is made afterwards and has to be placed lower from the start.
TEST_F(BuilderTest, AMonthOpenedMeanwhilePushesLaterRowsDown) {
  builder->instancesPerFrame = 5;
  builder->colors = {AppTheme::social};
  // Without a transition the opening is over at once, so no frames of scrolling mix with those of
  // the building.
  list->transitionTime = 0.0f;
  Start();
  app.Step();  // the first month's milestones are stacked
  list->Row(0)->Get<ToggleClick>()->OnClick();
  const float extra = list->PreviousDifference();
  ASSERT_GT(extra, 0.0f);
  app.Step();
  app.Step();
  ASSERT_EQ(Made(), 13u);
  EXPECT_FLOAT_EQ(list->Row(12)->GetRect().offset.y, -70.0f * 12 - extra);
  EXPECT_FLOAT_EQ(list->Row(5)->GetRect().offset.y, -70.0f * 5 - extra);
  EXPECT_FLOAT_EQ(list->contentHolder->GetRect().size.y, 70.0f * 13 - 10.0f + extra);
}

// The rows come first and their milestone lists follow over the next frames. A tap can't wait for
// that: the opened month needs its list at once, as its height decides how far the list grows.
TEST_F(BuilderTest, MonthsGetTheirMilestonesAfterTheListAndAtOnceWhenOpened) {
  builder->colors = {AppTheme::social};
  list->transitionTime = 0.0f;
  Start();
  ASSERT_EQ(Made(), 13u);
  AchievementCategory& last = *list->Row(12)->Get<AchievementCategory>();
  EXPECT_FALSE(last.HasAchievementList());  // made later, a month a frame
  list->Row(12)->Get<ToggleClick>()->OnClick();
  EXPECT_TRUE(last.HasAchievementList());
  EXPECT_GT(list->PreviousDifference(), 0.0f);  // the list grew by the month's milestones
  // 20 frames are more than the 13 months need at one a frame.
  for (int i = 0; i < 20; ++i) app.Step();
  EXPECT_TRUE(last.contentHolder->ActiveSelf());  // still open once the rows are stacked again
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(list->Row(i)->Get<AchievementCategory>()->HasAchievementList()) << i;
}

// This world has no data manager at all. The builder still has to report that it is done, or
// whoever waits for Done() would wait forever.
TEST(GenerateCategories, WithoutTheDataManagerMakesNothing) {
  World world(Services::ForTests());
  Node& content = world.Root().AddChild("content");
  GenerateCategories& g = world.Root().AddChild("builder").Add<GenerateCategories>();
  g.holder = Weak<Node>(content);
  world.Step(0.0f);
  EXPECT_TRUE(g.Done());
  EXPECT_EQ(content.ChildCount(), 0u);
  const auto& lines = dynamic_cast<RecordingLog&>(world.Log()).Lines();
  // Matched letter for letter, so the spelling here has to follow the logged text.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "DatabaseManager unitialized"), lines.end());
}

// Text where an id belongs costs that row alone: the list is built, the row is logged once.
TEST_F(BuilderTest, ARowWithTextForAnIdIsLeftOutAndLoggedOnce) {
  // SQLite takes text in an integer column of an ordinary table, so rows like these two can really
  // be in a file.
  app.db.Db().Execute(
      "INSERT INTO dev_milestones (_id, timeline_id, category_id, milestone, milestone_ro) VALUES (990, 99, 'x', 'm', "
      "'r')");
  app.db.Db().Execute(
      "INSERT INTO baby_milestones (dev_milestone, baby, achieved, date_achieved) VALUES ('abc', ?, 1, "
      "'01/02/2026')",
      {app.child});
  // Loads the achievements and then the months again, so that both odd rows have been read before
  // the builder starts.
  app.Choose(app.child);
  app.manager().UpdateUsualDatabases();
  builder->colors = {AppTheme::social};
  Start();
  // Bounded, so that a builder that never gets done fails the test instead of hanging it.
  for (int i = 0; i < 20 && !builder->Done(); ++i) app.Step();
  ASSERT_EQ(Made(), 13u);
  AchievementCategory& last = *list->Row(12)->Get<AchievementCategory>();
  last.PopulateAchievementList();
  // The month now has three rows in the table; 990 is left out, which leaves 901 and 902.
  EXPECT_EQ(last.entries.size(), 2u);
  last.UpdatePercentages();
  // The achievement stored under 'abc' belongs to no milestone and counts for nothing.
  EXPECT_EQ(mstest::Percent(last), "0%");
  int category = 0, achieved = 0;
  for (const std::string& line : app.db.Log().Lines()) {
    // Adds 1 for each matching line, so a message logged twice would make the count 2.
    category += line.find("(id 990) has no usable \"category_id\"") != std::string::npos;
    achieved += line.find("achieved") != std::string::npos && line.find("dev_milestone") != std::string::npos;
  }
  EXPECT_EQ(category, 1);
  EXPECT_EQ(achieved, 1);
}
