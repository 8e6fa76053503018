// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "DataTestSupport.h"
#include "data/DatabaseError.h"
#include "data/SqliteManager.h"

using datatest::DbApp;
using datatest::TempDir;

namespace {

// An asset folder whose default.db is the built one with one extra marker table.
struct OtherAssets {
  TempDir dir;
  OtherAssets() {
    // Works on a copy, so the built default.db that the other tests use stays as it is.
    std::filesystem::copy_file(datatest::AssetDir() + "/default.db", dir / "default.db");
    sqlite3* raw = nullptr;
    sqlite3_open((dir / "default.db").c_str(), &raw);
    // One call runs both statements. The table shows which file was copied, and the row would
    // appear among the children if this file replaced a working copy.
    sqlite3_exec(raw, "CREATE TABLE marker (x); INSERT INTO baby_data (baby_name) VALUES ('shipped')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(raw);
  }
};

TEST(SqliteManager, FirstStartCopiesTheShippedFileAndCreatesTheMeasurementTables) {
  TempDir data;
  DbApp app(data.path);
  ASSERT_TRUE(app.sql->IsUsable()) << app.sql->UnusableReason();
  EXPECT_TRUE(std::filesystem::exists(data / "game.db"));
  EXPECT_EQ(app.sql->checkTableExists("Height"), 1);
  EXPECT_EQ(app.sql->checkTableExists("Weight"), 1);
  EXPECT_EQ(app.sql->checkTableExists("baby_data"), 1);
  EXPECT_EQ(app.sql->checkTableExists("Nothing"), 0);
  // Pasted into the SQL text, this name would make the condition true for every table. 0 shows
  // that it is compared as a plain name.
  EXPECT_EQ(app.sql->checkTableExists("x' OR '1'='1"), 0);
  // Exactly the given statements (SQLite keeps the text up to the closing parenthesis).
  auto t = app.Db().Query("SELECT name, sql FROM sqlite_master WHERE name IN ('Height', 'Weight') ORDER BY name");
  ASSERT_EQ(t->Rows.size(), 2u);
  std::string height = SqliteManager::kCreateHeight;
  std::string weight = SqliteManager::kCreateWeight;
  // Sorting by name puts Height first. The constants end in a semicolon and a space, which SQLite
  // does not store, so they are added back before comparing.
  EXPECT_EQ(t->Rows[0]->GetString("sql") + "; ", height);
  EXPECT_EQ(t->Rows[1]->GetString("sql") + "; ", weight);
  EXPECT_NE(height.find("`age`\tINTEGER"), std::string::npos);
  // No temporary file is left beside the working copy.
  for (const auto& e : std::filesystem::directory_iterator(data.path))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(SqliteManager, SecondStartUsesTheWorkingCopyUnchangedEvenWithAnotherShippedFile) {
  TempDir data;
  int id;
  {
    // The inner scope ends the first app, so the second start finds a working copy that nobody has
    // open.
    DbApp app(data.path);
    id = app.AddChild("Ana");
  }
  OtherAssets other;
  DbApp again(data.path, other.dir.path);
  ASSERT_TRUE(again.sql->IsUsable());
  // Neither the marker table nor the shipped child may arrive: the list below holds Ana alone,
  // under her old id.
  EXPECT_EQ(again.sql->checkTableExists("marker"), 0);
  ASSERT_EQ(again.manager->childs->Rows.size(), 1u);
  EXPECT_EQ(again.manager->childs->Rows[0]->GetString("baby_name"), "Ana");
  EXPECT_EQ(again.manager->childs->Rows[0]->GetInt("_id"), id);
}

TEST(SqliteManager, ADifferentShippedFileReachesOnlyAFreshInstallation) {
  TempDir data;
  OtherAssets other;
  DbApp app(data.path, other.dir.path);
  // The same asset file as in the test before, but with an empty data folder, so here the marker
  // does arrive.
  EXPECT_EQ(app.sql->checkTableExists("marker"), 1);
  EXPECT_EQ(app.sql->checkTableExists("Height"), 1);
}

TEST(SqliteManager, BuildersBindEveryValue) {
  TempDir data;
  DbApp app(data.path);
  // The name carries a quote and a statement of its own. It comes back letter for letter only if
  // it is bound as a value and not made part of the SQL.
  app.sql->InsertQuery("baby_data", "baby_name,sex", {std::string("x'); DROP TABLE baby_data; --"), std::string("M")});
  EXPECT_EQ(app.sql->GetLastRowID(), 1);
  auto t = app.sql->SelectQuery("baby_data", "*", "sex = ?", {std::string("M")});
  ASSERT_EQ(t->Rows.size(), 1u);
  EXPECT_EQ(t->Rows[0]->GetString("baby_name"), "x'); DROP TABLE baby_data; --");
  app.sql->UpdateQuery("baby_data", "height = ?", "_id = ?", {int32_t{50}, int32_t{1}});
  EXPECT_EQ(app.sql->SelectQuery("baby_data", "*", "")->Rows[0]->GetDouble("height"), 50.0);
  // Without a condition the update would change every child, so it is refused. So is the insert
  // below, which names two columns and gives one value.
  EXPECT_THROW(app.sql->UpdateQuery("baby_data", "height = ?", "", {1.0}), DatabaseError);
  EXPECT_THROW(app.sql->InsertQuery("baby_data", "baby_name,sex", {std::string("one")}), DatabaseError);
  app.sql->DeleteQuery("baby_data", "_id = ?", {int32_t{1}});
  EXPECT_TRUE(app.sql->SelectQuery("baby_data", "*", "")->Rows.empty());
  // SQLite's own last insert id would still be 1 after the deletion. -1 shows that the answer
  // follows the rows now in the table.
  EXPECT_EQ(app.sql->GetLastRowID(), -1);
  EXPECT_TRUE(app.Log().Contains("INSERT INTO baby_data (baby_name,sex) VALUES (?, ?)"));
}

TEST(SqliteManager, GetLastRowIDIsTheChildJustAdded) {
  TempDir data;
  DbApp app(data.path);
  app.AddChild("A");
  app.AddChild("B");
  // Goes in through the builder and not through AddChild, and its id must be reported all the
  // same.
  app.sql->InsertQuery("baby_data", "baby_name", {std::string("C")});
  auto t = app.sql->SelectQuery("baby_data", "*", "baby_name = ?", {std::string("C")});
  EXPECT_EQ(app.sql->GetLastRowID(), t->Rows.at(0)->GetInt("_id"));
}

TEST(SqliteManager, AMissingShippedFileLeavesTheAppRunningWithAnUnusableDatabase) {
  TempDir data, emptyAssets;
  DbApp app(data.path, emptyAssets.path);
  EXPECT_FALSE(app.sql->IsUsable());
  EXPECT_FALSE(app.manager->IsUsable());
  EXPECT_FALSE(DatabaseManager::ServiceUsable()) << "screens offer no storing";
  EXPECT_FALSE(app.manager->UnusableReason().empty());
  EXPECT_TRUE(app.Log().Contains("shipped database is missing"));
  // A file left here would be taken for a working copy at the next start, and those are not
  // overwritten.
  EXPECT_FALSE(std::filesystem::exists(data / "game.db"));
  EXPECT_EQ(app.manager->childs, nullptr);
  EXPECT_EQ(app.manager->milestones, nullptr);
  int id = 0;
  // A caller gets no exception from this method when nothing can be stored. It has to look at id,
  // which changes from 0 to -1.
  EXPECT_NO_THROW(app.manager->AddChild("A", "01/02/2025", "M", "50", "3", "", id));
  EXPECT_EQ(id, -1);
  EXPECT_EQ(app.sql->checkTableExists("Height"), 0);
}

TEST(SqliteManager, OnAndroidTheShippedFileIsReadThroughTheAssetReader) {
  TempDir data, emptyAssets;
  {
    // The third argument chooses the Android way of reading assets; the same folder must give the
    // same 12 timeline rows.
    DbApp app(data.path, datatest::AssetDir(), true);
    ASSERT_TRUE(app.manager->IsUsable()) << app.manager->UnusableReason();
    EXPECT_TRUE(DatabaseManager::ServiceUsable());
    EXPECT_EQ(app.manager->timeline->Rows.size(), 12u);
  }
  // ServiceUsable() is static and asks for the running service, so it has to cope with there being
  // none once the app's scope has ended.
  EXPECT_FALSE(DatabaseManager::ServiceUsable()) << "without the data service";
  TempDir other;
  DbApp missing(other.path, emptyAssets.path, true);
  EXPECT_FALSE(missing.manager->IsUsable());
  EXPECT_TRUE(missing.Log().Contains("shipped database cannot be read"));
  EXPECT_FALSE(std::filesystem::exists(other / "game.db"));
}

TEST(SqliteManager, AWorkingCopyThatIsNotADatabaseIsNeverOverwritten) {
  // The first content has no SQLite header. The second is a file of no length, which SQLite itself
  // would open as a new, empty database, so it has to be recognised separately.
  for (const std::string& content : {std::string("garbage garbage garbage garbage garbage garbage garbage garbage "
                                                 "garbage garbage garbage garbage"),
                                     std::string()}) {
    TempDir data;
    { std::ofstream(data / "game.db", std::ios::binary) << content; }
    DbApp app(data.path);
    EXPECT_FALSE(app.manager->IsUsable()) << content.size();
    EXPECT_TRUE(app.Log().Contains("Database unusable"));
    EXPECT_EQ(app.manager->childs, nullptr);
    EXPECT_EQ(datatest::ReadBytes(data / "game.db"), content);
  }
}

TEST(SqliteManager, ALeftoverOfAnInterruptedCopyIsReplacedByAWholeCopy) {
  TempDir data;
  // Half of the shipped file under a temporary name stands for a copy cut short. The start must
  // remove it and make a whole game.db, not carry on from the half.
  const std::string shipped = datatest::ReadBytes(datatest::AssetDir() + "/default.db");
  { std::ofstream(data / "game.db.tmp4242", std::ios::binary) << shipped.substr(0, shipped.size() / 2); }
  DbApp app(data.path);
  ASSERT_TRUE(app.manager->IsUsable()) << app.manager->UnusableReason();
  EXPECT_FALSE(std::filesystem::exists(data / "game.db.tmp4242"));
  EXPECT_EQ(app.manager->timeline->Rows.size(), 12u);
}

TEST(SqliteManager, ASecondCopyOfTheServiceRemovesItselfAndOpensNothing) {
  TempDir data;
  DbApp app(data.path);
  Node& node = app.world->Root().AddChild("Database copy");
  auto& sql = node.Add<SqliteManager>();
  node.Add<DatabaseManager>();
  // The checks come after the flush, because that is when the second pair is activated and gives
  // way to the running one.
  app.world->FlushActivation();
  EXPECT_TRUE(node.IsDestroyed());
  EXPECT_EQ(sql.sqlDB, nullptr);
  // The instance must still be the first manager; a second one that took the place before removing
  // itself would leave the app without its service.
  EXPECT_EQ(DatabaseManager::instance.Get(), app.manager);
}

}  // namespace

// A file that cannot be used is named for what is wrong with it, kept as it is, and moved
// aside (never deleted) only when the parent asks to start with empty data.
TEST(DatabaseManager, AnUnusableFileIsNamedKeptAndMovedAsideOnlyOnRequest) {
  struct Case {
    const char* what;
    std::string bytes;
    DatabaseHandle::Problem problem;
  } cases[] = {
      {"not a database", std::string(4096, 'x'), DatabaseHandle::Problem::Damaged},
      {"some other database", "", DatabaseHandle::Problem::NotPebblory},
  };
  for (const auto& c : cases) {
    TempDir data;
    // A case without bytes gets a real SQLite database holding one foreign table, so the file
    // opens well and only its content is wrong.
    if (c.bytes.empty()) {
      sqlite3* db = nullptr;
      sqlite3_open((data / "game.db").c_str(), &db);
      sqlite3_exec(db, "CREATE TABLE notes (t TEXT)", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    } else {
      std::ofstream(data / "game.db", std::ios::binary) << c.bytes;
    }
    // Taken before the app starts, so it can be compared twice: with the file left in place after
    // the failed start, and with the one moved aside later.
    const std::string before = datatest::ReadBytes(data / "game.db");
    DbApp app(data.path);
    EXPECT_FALSE(app.manager->IsUsable()) << c.what;
    EXPECT_EQ(app.manager->Problem(), c.problem) << c.what;
    EXPECT_EQ(app.manager->DataPath(), data / "game.db");
    EXPECT_EQ(datatest::ReadBytes(data / "game.db"), before) << c.what << ": left untouched";

    // Works on the running app: the manager becomes usable and has its 12 timeline rows without a
    // new start.
    ASSERT_TRUE(app.manager->StartEmpty()) << c.what;
    EXPECT_TRUE(app.manager->IsUsable());
    EXPECT_EQ(app.manager->timeline->Rows.size(), 12u);
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(data.path))
      if (e.path().filename().string().rfind("game.db.damaged-", 0) == 0) {
        ++aside;
        // Only the length of the time stamp is checked, not its digits, so the test does not
        // depend on the clock.
        EXPECT_EQ(e.path().filename().string().size(), std::string("game.db.damaged-20260315-120000").size());
        EXPECT_EQ(datatest::ReadBytes(e.path().string()), before) << c.what;
      }
    // Exactly one: none would mean that the old data was lost, more that it was moved aside
    // repeatedly.
    EXPECT_EQ(aside, 1) << c.what;
  }
}

// A data folder on a read-only disk: everything reads, nothing is stored, and it is said.
TEST(DatabaseManager, AReadOnlyFileIsOpenedForReadingEvenWithoutItsIndexes) {
  TempDir data, mount;
  {
    DbApp app(data.path);
    app.AddChild("Ana");
    app.Db().Execute("DROP INDEX IF EXISTS Height_baby_age");
  }
  // Root is not held back by permission bits, so for root only a read-only mount stops writing.
  // Other users cannot mount, and get a copy with the write permission taken away.
  if (::geteuid() == 0) {
    const std::string cmd = "mount --bind " + data.path + " " + mount.path +
                            " 2>/dev/null && mount -o remount,bind,ro " + mount.path + " 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) {
      // The command also fails when the bind worked and only the remount did not, so the mount is
      // released before the test is skipped.
      std::system(("umount " + mount.path + " 2>/dev/null").c_str());
      GTEST_SKIP() << "this machine does not allow a read-only bind mount";
    }
  } else {
    std::filesystem::copy(data.path, mount.path,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(mount / "game.db", std::filesystem::perms::owner_read);
    // The folder loses its write permission too, since SQLite creates its journal beside the
    // database file.
    std::filesystem::permissions(mount.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  {
    DbApp app(mount.path);
    EXPECT_TRUE(app.manager->IsUsable()) << app.manager->UnusableReason();
    EXPECT_TRUE(app.manager->IsReadOnly());
    EXPECT_FALSE(app.manager->ReadOnlyReason().empty());
    ASSERT_NE(app.manager->childs, nullptr);
    EXPECT_EQ(app.manager->childs->Rows.size(), 1u);
    int id = -1;
    // A try block and not EXPECT_THROW, because the kind of the error is checked as well: it must
    // be ReadOnly, not some other database failure.
    try {
      app.manager->AddChildWithFirstMeasurements("Ion", "01/02/2025", "M", "50", "3", "", id);
      ADD_FAILURE() << "a read-only file took a write";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.Reason(), DatabaseError::Kind::ReadOnly) << e.what();
    }
  }
  // Comes after the app's scope, as a mount with an open file in it cannot be released. The other
  // branch gives the folder its permissions back, so that it can be cleared away.
  if (::geteuid() == 0)
    std::system(("umount " + mount.path).c_str());
  else
    std::filesystem::permissions(mount.path, std::filesystem::perms::owner_all);
}
