// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/DatabaseError.h"
#include "data/DatabaseManager.h"
#include "data/PendingMeasurement.h"

using datatest::DbApp;
using datatest::TempDir;

namespace {

// Tests the data manager against a real database file in a temporary folder, from loading its
// cached tables to storing, updating and removing children, achievements and measurements. Changes
// go through the manager, and the results are mostly read back with direct queries, because the
// cached tables show their last load and can lag behind the file. Storing a measurement needs
// three things first: the loadId preference naming the child, an open overview publishing an age,
// and the pending pair; the helpers here set them up.
struct ManagerTest : ::testing::Test {
  TempDir data;
  // Declared after `data` and before `m`: the app needs the folder to exist, `m` refers into the
  // app, and on the way out the app is gone before its folder is removed.
  DbApp app{data.path};
  DatabaseManager& m = *app.manager;

  // Stands in for the child overview, which publishes the current child's age.
  struct OpenOverview : Element {
    int Age = 0;
  };
  OpenOverview* overview = nullptr;

  // Opens a child overview for `id` at `age` days, as the overview screen publishes it.
  void Overview(int id, int age) {
    // loadId decides which child the next stored measurement belongs to, so switching between
    // children is just another call with a different id.
    app.Prefs().SetInt("loadId", id);
    if (!overview) {
      // The element is made and its age published once; later calls only assign Age, and the
      // manager sees the new number through what was published.
      overview = &app.world->Root().AddChild("BabyScreen").Add<OpenOverview>();
      PendingMeasurement::PublishAge(*overview, overview->Age);
    }
    overview->Age = age;
  }
  void Store(const char* table, int age, double value) {
    // The update methods take no arguments: they pick the value up from this static pair, so it
    // has to be set before the call. Any table name other than "Height" stores a weight.
    PendingMeasurement::newpair = myPair{age, value};
    if (std::string(table) == "Height")
      m.UpdateHeights();
    else
      m.UpdateWeights();
  }
  // Table and condition are pasted into the statement, so values belong in `bound`. The default
  // condition "1" is true for every row.
  int Rows(const std::string& table, const std::string& condition = "1", const DbValues& bound = {}) {
    return app.Count("SELECT count(*) FROM " + table + " WHERE " + condition, bound);
  }
};

TEST_F(ManagerTest, LoadsTheUsualTablesAtCreation) {
  ASSERT_TRUE(m.IsUsable());
  EXPECT_EQ(DatabaseManager::instance.Get(), &m);
  EXPECT_TRUE(app.world->Root().Child(0).IsPersistent());
  EXPECT_EQ(m.sqlManager.Get(), app.sql);
  ASSERT_TRUE(m.childs && m.milestones && m.categories && m.timeline && m.achieved);
  EXPECT_TRUE(m.childs->Rows.empty());
  EXPECT_EQ(m.categories->Rows.size(), 4u);
  EXPECT_EQ(m.timeline->Rows.size(), 12u);
  EXPECT_GE(m.milestones->Rows.size(), 72u);
  // Measurement tables stay null after creation, unlike the five above; `heights` is first filled
  // when a height is stored.
  EXPECT_EQ(m.heights, nullptr);
  EXPECT_EQ(m.weights, nullptr);
  EXPECT_EQ(m.newHeight, nullptr);
  // Before any overview is opened the remembered child is "2", so creation loads the achievements
  // of that id even though no child exists yet.
  EXPECT_EQ(m.latestBabyUpdated, "2");
  EXPECT_EQ(m.achieved->Columns, (std::vector<std::string>{"dev_milestone", "baby", "achieved", "date_achieved"}));
}

TEST_F(ManagerTest, AchievedHoldsChildTwoUntilAnOverviewIsOpened) {
  const int a = app.AddChild("A"), b = app.AddChild("B");
  // Ids count up from 1 in a new file, so B gets the id that the manager remembers at the start.
  EXPECT_EQ(b, 2);
  m.AddAchievement("1", std::to_string(a), "1", "03/01/2026");
  m.AddAchievement("5", std::to_string(b), "1", "03/02/2026");
  // This reloads achievements for the remembered child 2, so B's milestone 5 is in the table and
  // A's milestone 1 is not.
  m.UpdateUsualDatabases();
  ASSERT_EQ(m.achieved->Rows.size(), 1u);
  EXPECT_EQ(m.achieved->Rows[0]->GetInt("dev_milestone"), 5);
  // UpdateAchieved loads the given child and also remembers it, so the later
  // UpdateLatestBabyAchieved reloads child 1 without being told.
  m.UpdateAchieved(std::to_string(a));
  EXPECT_EQ(m.latestBabyUpdated, "1");
  EXPECT_EQ(m.achieved->Rows.at(0)->GetInt("dev_milestone"), 1);
  m.UpdateLatestBabyAchieved();
  EXPECT_EQ(m.achieved->Rows.size(), 1u);
}

TEST_F(ManagerTest, AddChildStoresTheTextsUnchangedAndEmptyMeasuresAsZero) {
  int id = 0;
  // The date is the one text that changes: month and day are padded to two digits, "3/5/2024"
  // becoming "03/05/2024". Empty height and weight are stored as 0.0 instead of being refused.
  m.AddChild("Ștefan", "3/5/2024", "M", "", "", "default", id);
  m.UpdateChilds();
  ASSERT_EQ(m.childs->Rows.size(), 1u);
  const ResultRow& row = *m.childs->Rows[0];
  EXPECT_EQ(row.GetInt("_id"), id);
  EXPECT_EQ(row.GetString("baby_name"), "Ștefan");
  EXPECT_EQ(row.GetString("birth_date"), "03/05/2024");
  EXPECT_EQ(row.GetString("sex"), "M");
  EXPECT_EQ(row.GetDouble("height"), 0.0);
  EXPECT_EQ(row.GetDouble("weight"), 0.0);
  EXPECT_EQ(row.GetString("photo_path"), "default");
}

TEST_F(ManagerTest, BadInputIsStoredAndReadBackUnchanged) {
  // The number of schema entries is taken first, so a table dropped or created by one of the names
  // below would show.
  const int tablesBefore = Rows("sqlite_master");
  // Quotes, comment marks, statement ends and placeholder signs must all reach the file as plain
  // data. The last name is built with its length, 10, because a plain literal would stop at the
  // zero byte after "nul".
  const std::vector<std::string> names = {"O'Brien",
                                          "a; DROP TABLE baby_data;",
                                          "x -- comment",
                                          "\"quoted\"",
                                          "'); DELETE FROM baby_data; --",
                                          "`back` [brackets] ?1 :name @v $x",
                                          std::string(10000, 'a') + "ăâîșțĂÂÎȘȚ",
                                          "Măriuța Ștefănescu-Țiriac",
                                          "👶🏽 Emma 🍼",
                                          "line\nbreak\ttab",
                                          std::string("nul\0inside", 10)};
  std::vector<int> ids;
  for (const auto& n : names) {
    int id = 0;
    m.AddChild(n, "01/02/2025", "F", "50", "3.5", n, id);
    ids.push_back(id);
  }
  m.UpdateChilds();
  ASSERT_EQ(m.childs->Rows.size(), names.size());
  // Nothing is skipped or merged: row i belongs to names[i], and its id is the one AddChild handed
  // out.
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(m.childs->Rows[i]->GetInt("_id"), ids[i]);
    EXPECT_EQ(m.childs->Rows[i]->GetString("baby_name"), names[i]);
    EXPECT_EQ(m.childs->Rows[i]->GetString("photo_path"), names[i]);
  }
  EXPECT_EQ(Rows("sqlite_master"), tablesBefore);
  EXPECT_EQ(app.Db().Query("PRAGMA integrity_check")->Rows[0]->GetString("integrity_check"), "ok");
}

TEST_F(ManagerTest, IdsThatAreNotDecimalIntegersRaiseInsteadOfBindingZero) {
  app.AddChild("Keep");
  // Ids must be plain decimal digits with an optional minus and fit 32 bits. Spaces, a plus sign,
  // hex, a fraction or trailing characters are refused, and 99999999999 is refused for being above
  // 2147483647.
  const char* bad[] = {"", "abc", "1 OR 1=1", "2.5", " 3", "3 ", "+3", "0x10", "99999999999", "-", "1;"};
  for (const char* id : bad) {
    EXPECT_THROW(m.RemoveBaby(id), std::invalid_argument) << id;
    EXPECT_THROW(m.UpdateAchieved(id), std::invalid_argument) << id;
    EXPECT_THROW(m.AddAchievement(id, "1", "1", "01/01/2026"), std::invalid_argument) << id;
    // Each id position gets its own check with valid values in the others, so one parsed argument
    // cannot hide another that is not.
    EXPECT_THROW(m.AddAchievement("1", id, "1", "01/01/2026"), std::invalid_argument) << id;
    EXPECT_THROW(m.AddAchievement("1", "1", id, "01/01/2026"), std::invalid_argument) << id;
    EXPECT_THROW(m.RemoveAchievement(id, "1"), std::invalid_argument) << id;
  }
  EXPECT_EQ(DatabaseManager::ParseId("-1", "x"), -1);
  EXPECT_EQ(DatabaseManager::ParseId("2147483647", "x"), 2147483647);
  EXPECT_EQ(Rows("baby_data"), 1);
  EXPECT_EQ(Rows("baby_milestones"), 0);
  // The refused UpdateAchieved calls must not have replaced the remembered child, or later reloads
  // would use a bad id.
  EXPECT_EQ(m.latestBabyUpdated, "2");
}

TEST_F(ManagerTest, DatesAreStoredWithSlashesWhateverTheSeparator) {
  // Dots and dashes both turn into slashes and short parts are padded: "3-9-2026" is stored as
  // "03/09/2026".
  const int id = app.AddChild("A", "03.05.2024");
  m.AddAchievement("1", std::to_string(id), "1", "3-9-2026");
  EXPECT_EQ(app.Db().Query("SELECT birth_date FROM baby_data")->Rows[0]->GetString("birth_date"), "03/05/2024");
  EXPECT_EQ(app.Db().Query("SELECT date_achieved FROM baby_milestones")->Rows[0]->GetString("date_achieved"),
            "03/09/2026");
  int other = 0;
  // The order is month, day, year. A date starting with the year is refused, and so is 13/01/2026,
  // since 13 cannot be a month; neither is read as some other order.
  EXPECT_THROW(m.AddChild("B", "2024-03-05", "M", "1", "1", "", other), std::invalid_argument);
  EXPECT_THROW(m.AddAchievement("1", "1", "1", "13/01/2026"), std::invalid_argument);
}

TEST_F(ManagerTest, FirstHeightAndWeightAreStoredAtTheAgeOnTheDayAdded) {
  // The clock stands at 03/15/2026 12:00.
  struct Case {
    const char* birth;
    int age;
  } cases[] = {{"03/15/2026", 0}, {"01/29/2026", 45}, {"04/29/2026", -44}};
  // Ages are whole days from midnight of the birth date to noon today, cut toward zero. 01/29 is
  // 45.5 days back and gives 45; 04/29 is 44.5 days ahead and gives -44, not -45; today gives 0.
  for (const auto& c : cases) {
    const int id = app.AddChild("A", c.birth);
    m.AddFirstHeightWeight(c.birth, "50.5", "3.25", id);
    // Children from earlier rounds stay in the file, so rows are looked up by this child's id.
    auto h = app.Db().Query("SELECT * FROM Height WHERE baby_id = ?", {id});
    auto w = app.Db().Query("SELECT * FROM Weight WHERE baby_id = ?", {id});
    ASSERT_EQ(h->Rows.size(), 1u);
    ASSERT_EQ(w->Rows.size(), 1u);
    EXPECT_EQ(h->Rows[0]->GetInt("age"), c.age) << c.birth;
    EXPECT_EQ(w->Rows[0]->GetInt("age"), c.age) << c.birth;
    EXPECT_EQ(h->Rows[0]->GetDouble("height"), 50.5);
    EXPECT_EQ(w->Rows[0]->GetDouble("weight"), 3.25);
  }
}

TEST_F(ManagerTest, RemoveBabyRemovesEverythingOfThatChildOnly) {
  const int a = app.AddChild("A"), b = app.AddChild("B");
  for (int id : {a, b}) {
    m.AddFirstHeightWeight("03/15/2025", "50", "3", id);
    m.AddAchievement("1", std::to_string(id), "1", "03/01/2026");
  }
  m.UpdateChilds();
  app.Prefs().SetInt("loadId", a);
  m.RemoveBaby(std::to_string(a));
  EXPECT_EQ(m.childs->Rows.size(), 2u);  // the cache shows its last load
  for (const char* t : {"Height", "Weight"}) {
    // Measurements refer to their child by baby_id and achievements by baby, so a removal has to
    // cover both columns.
    EXPECT_EQ(Rows(t, "baby_id = ?", {a}), 0);
    EXPECT_EQ(Rows(t, "baby_id = ?", {b}), 1);
  }
  EXPECT_EQ(Rows("baby_milestones", "baby = ?", {a}), 0);
  EXPECT_EQ(Rows("baby_milestones", "baby = ?", {b}), 1);
  EXPECT_EQ(Rows("baby_data"), 1);
  // Removing the child that is currently selected leaves the preference alone; choosing another
  // child is up to the caller.
  EXPECT_EQ(app.Prefs().GetInt("loadId"), a);
  // The next child never inherits the removed one's id.
  EXPECT_GT(app.AddChild("C"), b);
}

TEST_F(ManagerTest, RemoveBabyIsAllOrNothing) {
  const int a = app.AddChild("A");
  m.AddFirstHeightWeight("03/15/2025", "50", "3", a);
  m.AddAchievement("1", std::to_string(a), "1", "03/01/2026");
  // The third deletion fails.
  app.Db().Execute("CREATE TRIGGER stop BEFORE DELETE ON Height BEGIN SELECT RAISE(ABORT, 'disk trouble'); END");
  // The trigger aborts the delete on Height. Deletions made before it have to be undone, so the
  // child, its achievement and its weight are still there.
  EXPECT_THROW(m.RemoveBaby(std::to_string(a)), DatabaseError);
  EXPECT_EQ(Rows("baby_data"), 1);
  EXPECT_EQ(Rows("baby_milestones"), 1);
  EXPECT_EQ(Rows("Weight"), 1);
  app.Db().Execute("DROP TRIGGER stop");
  // The same call now succeeds, which also shows that the failed attempt left no transaction open.
  m.RemoveBaby(std::to_string(a));
  EXPECT_EQ(Rows("baby_data") + Rows("baby_milestones") + Rows("Height") + Rows("Weight"), 0);
}

TEST_F(ManagerTest, AHeightEnteredTwiceOnOneDayKeepsOneRowWithTheSecondValue) {
  const int id = app.AddChild("A");
  Overview(id, 100);
  // The first height for age 100 inserts a row, and the second finds that row and replaces 60.0
  // with 61.5. The cache is loaded at the start of each call, so it holds no rows after the first
  // and one after the second.
  Store("Height", 100, 60.0);
  ASSERT_TRUE(m.heights);
  EXPECT_TRUE(m.heights->Rows.empty());  // loaded before the change
  Store("Height", 100, 61.5);
  EXPECT_EQ(m.heights->Rows.size(), 1u);
  auto t = app.Db().Query("SELECT * FROM Height WHERE baby_id = ?", {id});
  ASSERT_EQ(t->Rows.size(), 1u);
  EXPECT_EQ(t->Rows[0]->GetDouble("height"), 61.5);
  Store("Weight", 100, 6.0);
  Overview(id, 101);  // the next day
  Store("Weight", 101, 6.1);
  EXPECT_EQ(Rows("Weight", "baby_id = ?", {id}), 2);
  // These write the latest value into the child's own row in baby_data, separately from the
  // history kept in Height and Weight.
  m.UpdateHeightFromInput("61.5");
  m.UpdateWeightFromInput("6.1");
  auto row = app.Db().Query("SELECT * FROM baby_data WHERE _id = ?", {id})->Rows.at(0);
  EXPECT_EQ(row->GetDouble("height"), 61.5);
  EXPECT_EQ(row->GetDouble("weight"), 6.1);
}

TEST_F(ManagerTest, TwinsOfTheSameAgeKeepTheirOwnValues) {
  const int a = app.AddChild("A"), b = app.AddChild("B");
  Overview(a, 200);
  Store("Height", 200, 70.0);
  Overview(b, 200);
  Store("Height", 200, 68.0);
  Overview(a, 200);
  Store("Height", 200, 71.0);
  EXPECT_EQ(app.Db().Query("SELECT height FROM Height WHERE baby_id = ?", {a})->Rows.at(0)->GetDouble("height"), 71.0);
  EXPECT_EQ(app.Db().Query("SELECT height FROM Height WHERE baby_id = ?", {b})->Rows.at(0)->GetDouble("height"), 68.0);
  EXPECT_EQ(Rows("Height"), 2);
}

TEST_F(ManagerTest, StoringAMeasurementNeedsAnOpenOverview) {
  const int a = app.AddChild("A");
  Overview(a, 30);
  // The world is stepped once so that the overview is gone before the store. `overview` still
  // points at the destroyed element, so this test must not call Overview again.
  overview->GetNode().Destroy();
  app.world->Step(0.1f);
  // A complete pair is waiting, so the error comes from the closed overview and not from a missing
  // value.
  PendingMeasurement::newpair = myPair{30, 2.0};
  EXPECT_THROW(m.UpdateHeights(), std::logic_error) << "the closed overview's age is not used";
  EXPECT_EQ(Rows("Height"), 0);
}

// Builds its own world because the fixture always adds a SqliteManager. Creation itself does not
// throw: the manager logs the problem and stays unusable, and a later load raises instead of
// returning an empty table.
TEST(DatabaseManagerWiring, WithoutItsStatementBuilderCreationFailsAndNothingIsMadeUp) {
  World world(Services::ForTests());
  Node& node = world.Root().AddChild("Database");
  DatabaseManager& manager = node.Add<DatabaseManager>();
  world.FlushActivation();
  EXPECT_EQ(node.Get<SqliteManager>(), nullptr);
  EXPECT_FALSE(manager.IsUsable());
  EXPECT_TRUE(dynamic_cast<RecordingLog&>(world.Log()).Contains("DatabaseManager has no SqliteManager"));
  EXPECT_THROW(manager.UpdateChilds(), std::logic_error);
  // `instance` is shared by the whole program and outlives this world, so it is cleared for the
  // tests that follow.
  DatabaseManager::instance.Reset();
}

TEST_F(ManagerTest, RemoveAchievementAfterADoubleAddDeletesBoth) {
  const int a = app.AddChild("A");
  const std::string id = std::to_string(a);
  // Adding does not look for an existing entry, so milestone 7 gets two rows with different dates.
  // Removal goes by milestone and child without the date and takes both, leaving 3 - 2 = 1 row.
  m.AddAchievement("7", id, "1", "03/01/2026");
  m.AddAchievement("7", id, "1", "03/02/2026");
  m.AddAchievement("8", id, "1", "03/02/2026");
  EXPECT_EQ(Rows("baby_milestones"), 3);
  m.RemoveAchievement("7", id);
  EXPECT_EQ(Rows("baby_milestones"), 1);
  EXPECT_EQ(Rows("baby_milestones", "dev_milestone = 8"), 1);
}

TEST_F(ManagerTest, NumbersAreReadInTheCurrentFormat) {
  int id = 0;
  // Text that is not a number raises, unlike an empty measure, which counts as zero, and it does
  // so without leaving a child row behind.
  EXPECT_THROW(m.AddChild("A", "01/01/2025", "M", "fifty", "3", "", id), std::invalid_argument);
  EXPECT_EQ(Rows("baby_data"), 0);
}

}  // namespace
