// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "data/DataTestSupport.h"
#include "data/MeasurementCache.h"
#include "data/MeasurementList.h"
#include "data/MeasurementSamples.h"

namespace {

using datatest::DbApp;
using datatest::TempDir;

// Checks that reading one child's measurement rows again gives back the same result object until
// the database changes, and that rows seen in a rolled-back transaction or before a reopening are
// not served later. Each test has its own folder, app and child, writes through the app, a list or
// a second SQLite connection, and then asks the cache again. Heights() is the shorthand for one
// such read.
struct MeasurementCacheTest : ::testing::Test {
  TempDir dir;
  // Members are built in this order and destroyed in reverse, so the folder outlives the app
  // working in it.
  DbApp app{dir.path};
  int ana = app.AddChild("Ana");
  MeasurementCache& cache = app.sql->measurementReads;

  MeasurementCache::Rows Heights() { return cache.Read(app.Db(), "Height", ana); }
};

TEST_F(MeasurementCacheTest, AReadIsKeptUntilSomethingIsWritten) {
  app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (10, 51.5, ?), (40, 55.0, ?)", {ana, ana});
  const MeasurementCache::Rows first = Heights();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 2u);
  EXPECT_EQ(*first->front().age.value, 40.0);  // newest first
  // Rows is used as a pointer, so this compares objects and not contents: the second read must
  // return the very same result.
  EXPECT_EQ(Heights(), first);
  // The chart and the list of both kinds of one child are kept together.
  cache.Read(app.Db(), "Weight", ana);
  EXPECT_EQ(Heights(), first);
  EXPECT_FALSE(cache.Read(app.Db(), "baby_data", ana));

  struct Write {
    const char* what;
    std::function<void()> run;
    size_t rows;
  };
  // The writes run in order on one file, so rows is a running total for Ana: 2 at the start, still
  // 2 after the other child's row, 3 after the list, 3 after the index, 4 at the end.
  const Write writes[] = {
      {"a row of another child",
       [&] { app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (5, 50.0, 999)"); }, 2},
      {"a row through the list", [&] { app.manager->Measurements(ana, MeasureKind::kHeight).Add(70, 58.0); }, 3},
      {"a schema change", [&] { app.Db().Execute("CREATE INDEX IF NOT EXISTS h_age ON Height (age)"); }, 3},
      {"a row from another connection",
       [&] {
         sqlite3* other = nullptr;
         ASSERT_EQ(sqlite3_open(app.Db().Path().c_str(), &other), SQLITE_OK);
         const std::string sql =
             "INSERT INTO Height (age, height, baby_id) VALUES (90, 60.0, " + std::to_string(ana) + ")";
         EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(other);
       },
       4},
  };
  MeasurementCache::Rows before = Heights();
  for (const Write& w : writes) {
    w.run();
    const MeasurementCache::Rows after = Heights();
    EXPECT_NE(after, before) << w.what;
    EXPECT_EQ(after->size(), w.rows) << w.what;
    EXPECT_EQ(Heights(), after) << w.what;
    before = after;
  }
}

TEST_F(MeasurementCacheTest, WhatATransactionReadsIsNotKeptPastItsRollback) {
  app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (10, 51.5, ?)", {ana});
  EXPECT_EQ(Heights()->size(), 1u);
  EXPECT_THROW(app.sql->Transaction([&] {
    app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (20, 52.5, ?)", {ana});
    EXPECT_EQ(Heights()->size(), 2u);  // seen inside
    throw std::runtime_error("a later statement failed");
  }),
               std::runtime_error);
  // Only the row of age 10 is left. The cache, the sample reader and the list are each asked, so
  // none may hold on to the two rows seen inside.
  EXPECT_EQ(Heights()->size(), 1u);
  EXPECT_EQ(MeasurementSamples::Read(*app.sql, "Height", ana).size(), 1u);
  EXPECT_EQ(app.manager->Measurements(ana, MeasureKind::kHeight).Newest().size(), 1u);
}

TEST_F(MeasurementCacheTest, AReopenedFileIsReadAgain) {
  app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (10, 51.5, ?)", {ana});
  ASSERT_EQ(Heights()->size(), 1u);
  // Changed behind the app's back while closed, then opened again at the same counts.
  const std::string path = app.sql->WorkingPath();
  // The path was taken before the reset because the second connection needs it while the app has
  // the file closed.
  app.sql->Reset();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "DELETE FROM Height", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  app.sql->SetUp();
  ASSERT_TRUE(app.sql->IsUsable());
  EXPECT_TRUE(Heights()->empty());
}

}  // namespace
