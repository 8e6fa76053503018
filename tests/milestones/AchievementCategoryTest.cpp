// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "milestones/AchievementCategory.h"
#include "milestones/MilestoneTestSupport.h"

using mstest::App;
using mstest::MakeCategory;

// Month 99 of the tests: three milestones (ids 901-903), categories 1, 2 and 4.
class MonthTest : public ::testing::Test {
 protected:
  MonthTest() { app.AddMonth(99, {1, 2, 4}, 901); }
  // Activation is flushed before the month is set, and the figures can be read as soon as this
  // returns. Every call adds another category to the same app, so a test can build a new one after
  // changing the database.
  AchievementCategory& Month(int month = 99) {
    AchievementCategory& c = MakeCategory(app.Root());
    app.world().FlushActivation();
    c.SetMonthNumber(month);
    return c;
  }
  App app;
};

// Two of three is 66.67%, shown as "66%" and not rounded up, while the ring keeps the exact share
// of 2/3.
TEST_F(MonthTest, PercentageTruncatesAndRingFollowsTheShare) {
  struct Case {
    int achieved;
    const char* percent;
    float fill;
  } cases[] = {{0, "0%", 0.0f}, {1, "33%", 1.0f / 3}, {2, "66%", 2.0f / 3}, {3, "100%", 1.0f}};
  for (const Case& k : cases) {
    // Clears what the previous case achieved, so that k.achieved is the whole count.
    app.db.Db().Execute("DELETE FROM baby_milestones");
    for (int i = 0; i < k.achieved; ++i) app.Achieve(901 + i);
    AchievementCategory& c = Month();
    EXPECT_EQ(mstest::Percent(c), k.percent) << k.achieved;
    EXPECT_FLOAT_EQ(c.image->FillAmount(), k.fill) << k.achieved;
    EXPECT_TRUE(c.percent->GetNode().ActiveSelf());
  }
}

// Only 902 may count, which gives one of three. Ignoring the month would add milestone 1 and give
// 66%, and ignoring the child would add Ben's two and give 100%.
TEST_F(MonthTest, CountsOnlyThisChildsAchievementsOfThisMonth) {
  app.Achieve(1);    // 2 months
  app.Achieve(902);  // this month
  const int other = app.db.AddChild("Ben");
  app.Achieve(901, "01/02/2026", other);
  app.Achieve(903, "01/02/2026", other);
  EXPECT_EQ(mstest::Percent(Month()), "33%");
}

// Two rows with different dates hold the same milestone; counting rows instead of milestones would
// give 66%.
TEST_F(MonthTest, AMilestoneStoredTwiceCountsOnce) {
  app.Achieve(901);
  app.Achieve(901, "02/02/2026");
  EXPECT_EQ(mstest::Percent(Month()), "33%");
}

TEST_F(MonthTest, CountsAWriteMadeSinceTheLastLoadReloadingOnlyTheAchievements) {
  AchievementCategory& c = Month();
  DatabaseManager& m = *app.db.manager;
  // Kept to compare with the manager's tables after the update: the same pointers mean that these
  // three were not loaded again.
  const ResultTablePtr children = m.childs, milestones = m.milestones, timeline = m.timeline;
  app.Achieve(903);  // written without reloading the caches
  c.UpdatePercentages();
  EXPECT_EQ(mstest::Percent(c), "33%");
  EXPECT_EQ(m.childs, children);
  EXPECT_EQ(m.milestones, milestones);
  EXPECT_EQ(m.timeline, timeline);
}

// The month exists but has nothing to divide by, so the share must come out as 0 and not as the
// NaN of 0/0.
TEST_F(MonthTest, AMonthWithoutMilestonesShowsZeroAndAnEmptyHolder) {
  app.db.Db().Execute("INSERT INTO timeline (_id, milestone, milestone_ro) VALUES (98, 'empty', 'gol')");
  AchievementCategory& c = Month(98);
  EXPECT_EQ(mstest::Percent(c), "0%");
  EXPECT_FLOAT_EQ(c.image->FillAmount(), 0.0f);
  c.PopulateAchievementList();
  app.Step();
  EXPECT_TRUE(c.entries.empty());
  EXPECT_FLOAT_EQ(c.contentHolder->GetRect().size.y, 0.0f);
}

TEST_F(MonthTest, WithoutAChildRingsAreFullAndRowsReadOnly) {
  app.Achieve(901);
  // With no child chosen the achievement stored above no longer matters: the ring is full, the
  // percentage is hidden, and the rows are still listed but without their check boxes.
  app.Choose(-1);
  AchievementCategory& c = Month();
  c.PopulateAchievementList();
  EXPECT_FLOAT_EQ(c.image->FillAmount(), 1.0f);
  EXPECT_FALSE(c.percent->GetNode().ActiveSelf());
  ASSERT_EQ(c.entries.size(), 3u);
  for (const auto& row : c.entries) EXPECT_FALSE(row->Get<AchievementEntry>()->checkBox->GetNode().ActiveSelf());
}

TEST_F(MonthTest, RowsAreFilledInTableOrderThenStackedAndHidden) {
  AchievementCategory& c = Month();
  c.PopulateAchievementList();
  ASSERT_EQ(c.entries.size(), 3u);
  const int ids[] = {901, 902, 903};
  // Indices into the category lists, one below the database's numbers: categories 1, 2 and 4
  // become 0, 1 and 3.
  const int categories[] = {0, 1, 3};
  for (size_t i = 0; i < 3; ++i) {
    AchievementEntry& e = *c.entries[i]->Get<AchievementEntry>();
    EXPECT_EQ(e.AchievementId(), ids[i]);
    EXPECT_EQ(e.checkBox->achievementId, ids[i]);
    EXPECT_EQ(e.checkBox->categoryScript.Get(), &c);
    EXPECT_EQ(e.checkBox->GetNode().Name(), "milestone-" + std::to_string(ids[i]));
    EXPECT_EQ(e.categoryImage->Sprite(), c.categorySprite[categories[i]]);
    EXPECT_EQ(e.categoryText->GetText(), "- " + c.categoryTitle[categories[i]] + " -");
    EXPECT_EQ(e.categoryText->GetColor(), c.categoryColor[categories[i]]);
    EXPECT_EQ(e.title->GetText(), "Title");
  }
  EXPECT_EQ(c.categoryTitle.at(0), "Social and emotional");
  EXPECT_FALSE(c.contentHolder->ActiveSelf());  // made hidden, never drawn before its month opens
  // The rows get their places in this Step, even though the holder is hidden. Each is 100 high and
  // they stack downwards at 0, -100 and -200, which makes the holder 300 high.
  app.Step();
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(c.entries[i]->GetRect().offset.y, -100.0f * i);
  EXPECT_FLOAT_EQ(c.contentHolder->GetRect().size.y, 300.0f);
  EXPECT_FALSE(c.contentHolder->ActiveSelf());
}

// One picture and no colours are left for categories 1, 2 and 4. Each row then takes the first
// picture and the neutral colour, and all these gaps together may log only one line.
TEST_F(MonthTest, MissingPicturesAndColoursFallBackAndAreLoggedOnce) {
  AchievementCategory& c = Month();
  c.categorySprite = {"first.svg"};
  c.categoryColor = {};
  c.PopulateAchievementList();
  ASSERT_EQ(c.entries.size(), 3u);
  for (const auto& row : c.entries) {
    AchievementEntry& e = *row->Get<AchievementEntry>();
    EXPECT_EQ(e.categoryImage->Sprite(), "first.svg");
    EXPECT_EQ(e.categoryText->GetColor(), AchievementCategory::kNeutral);
  }
  int lines = 0;
  // Adds 1 for each line with the component's prefix, so messages from elsewhere do not disturb
  // the count.
  for (const std::string& line : app.db.Log().Lines()) lines += line.starts_with("AchievementCategory:");
  EXPECT_EQ(lines, 1);
}

TEST(AchievementCategory, RomanianTextsComeFromTheRoColumns) {
  App app("_ro");
  AchievementCategory& c = MakeCategory(app.Root());
  app.world().FlushActivation();
  // Month 2 comes with the app's own data, unlike month 99, which the fixture adds.
  c.SetMonthNumber(2);
  c.PopulateAchievementList();
  EXPECT_EQ(c.categoryTitle.at(0), "Social și emoțional");
  ASSERT_FALSE(c.entries.empty());
  EXPECT_EQ(c.entries[0]->Get<AchievementEntry>()->mainText->GetText(),
            "Se liniștește când îi vorbiți sau când îl țineți aproape.");
}

// A missing manager must not cost the month number: it is kept, and the list stays empty.
TEST(AchievementCategory, WithoutTheDataManagerLogsAndKeepsTheMonth) {
  World world(Services::ForTests());
  world.Prefs().SetInt("loadId", 3);
  AchievementCategory& c = MakeCategory(world.Root());
  world.FlushActivation();
  c.SetMonthNumber(4);
  c.PopulateAchievementList();
  EXPECT_EQ(c.MonthNumber(), 4);
  EXPECT_TRUE(c.entries.empty());
  const auto& lines = dynamic_cast<RecordingLog&>(world.Log()).Lines();
  // Compares whole lines, so the text has to match the logged message letter for letter, spelling
  // included.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "DatabaseManager unitialized"), 2);
}

TEST(AchievementCategory, ThePinnedOneRegistersItselfUntilItIsGone) {
  World world(Services::ForTests());
  Node& node = world.Root().AddChild("pin");
  // Set before activation is flushed, as pinnedInstance is expected to be filled right after that.
  node.Add<AchievementCategory>().pinned = true;
  world.FlushActivation();
  EXPECT_EQ(AchievementCategory::pinnedInstance.Get(), node.Get<AchievementCategory>());
  node.Destroy();
  // Lets the destruction run its course before the handle is checked; by then it must be empty and
  // not point to the dead component.
  world.Step(0.0f);
  EXPECT_FALSE(AchievementCategory::pinnedInstance);
}
