// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "data/DataTestSupport.h"
#include "data/MeasurementCache.h"
#include "data/MeasurementList.h"
#include "data/MeasurementPrefetch.h"

namespace {

using datatest::DbApp;
using datatest::TempDir;
using Outcome = MeasurementPrefetch::Outcome;

// Checks reading one child's rows on a worker and handing them to the cache afterwards.
// Constructing a MeasurementPrefetch starts the read, Finished() tells whether it is done, and
// KeepIn() then puts the rows into the cache or answers Stale or Failed. Each test begins with two
// weights of Ana and one of another child, and a result counts only if the file is the same as
// when it was read.
struct MeasurementPrefetchTest : ::testing::Test {
  TempDir dir;
  DbApp app{dir.path};
  int ana = app.AddChild("Ana");
  MeasurementCache& cache = app.sql->measurementReads;

  void SetUp() override {
    app.Db().Execute("INSERT INTO Weight (age, weight, baby_id) VALUES (10, 3.9, ?), (40, 4.6, ?), (20, 9.9, 999)",
                     {ana, ana});
  }
  // A read of Ana's weights on the worker, finished.
  std::unique_ptr<MeasurementPrefetch> Finished() {
    auto read = std::make_unique<MeasurementPrefetch>(app.Db(), "Weight", ana);
    EXPECT_TRUE(read->Started());
    // An ASSERT macro returns without a value and so cannot stand in this helper. A failure is
    // recorded here and the test goes on.
    EXPECT_TRUE(read->Finished(5e6));
    return read;
  }
};

TEST_F(MeasurementPrefetchTest, AReadOfAnUnchangedFileIsWhatTheCacheGives) {
  auto read = Finished();
  ASSERT_EQ(read->KeepIn(cache, app.Db()), Outcome::Kept);
  const MeasurementCache::Rows kept = cache.Read(app.Db(), "Weight", ana);
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->size(), 2u);  // the other child's row is not read
  EXPECT_EQ(*kept->front().age.value, 40.0);
  EXPECT_EQ(*kept->front().value.value, 4.6);
  EXPECT_TRUE(kept->front().age.integer);
  // The cache reads the same rows in the same order.
  cache.Clear();
  // After the clear the cache has to read the table itself, so the loop compares two separate
  // reads. kept still holds the worker's rows.
  const MeasurementCache::Rows direct = cache.Read(app.Db(), "Weight", ana);
  ASSERT_EQ(direct->size(), kept->size());
  for (size_t i = 0; i < kept->size(); ++i) {
    EXPECT_EQ((*direct)[i].id.value, (*kept)[i].id.value);
    EXPECT_EQ((*direct)[i].age.value, (*kept)[i].age.value);
  }
}

// What the worker read before a change never reaches the charts: the change shows.
TEST_F(MeasurementPrefetchTest, AReadTheFileChangedUnderIsDropped) {
  // rows is a running total, since the writes share one file: 2 and one stored is 3, one deleted
  // is 2, and the update leaves 2.
  const struct {
    const char* what;
    std::function<void()> write;
    size_t rows;
  } writes[] = {
      {"a measurement stored", [&] { app.manager->Measurements(ana, MeasureKind::kWeight).Add(70, 5.2); }, 3},
      {"a measurement deleted", [&] { app.Db().Execute("DELETE FROM Weight WHERE age = 10 AND baby_id = ?", {ana}); },
       2},
      {"a row from another connection",
       [&] {
         sqlite3* other = nullptr;
         ASSERT_EQ(sqlite3_open(app.Db().Path().c_str(), &other), SQLITE_OK);
         const std::string sql = "UPDATE Weight SET weight = 6.0 WHERE age = 70 AND baby_id = " + std::to_string(ana);
         EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(other);
       },
       2},
  };
  for (const auto& w : writes) {
    // The read must be finished before the write; started after it, the rows would be current and
    // not stale.
    auto read = Finished();
    w.write();
    EXPECT_EQ(read->KeepIn(cache, app.Db()), Outcome::Stale) << w.what;
    const MeasurementCache::Rows now = cache.Read(app.Db(), "Weight", ana);
    ASSERT_TRUE(now) << w.what;
    EXPECT_EQ(now->size(), w.rows) << w.what;
  }
  // The last write changes no count, so the size alone cannot tell old rows from new. The newest
  // row, age 70, must show 6.0 and not 5.2.
  EXPECT_EQ(*cache.Read(app.Db(), "Weight", ana)->front().value.value, 6.0);
}

TEST_F(MeasurementPrefetchTest, AStoppedReadEndsAtOnceAndKeepsNothing) {
  // Adds 200000 rows with ages 0 to 1799, to give the worker enough to do that the stop comes
  // during the read.
  app.Db().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
      "INSERT INTO Weight (age, weight, baby_id) SELECT i % 1800, 3.0 + (i % 1800) * 0.008, ? FROM n",
      {ana});
  MeasurementPrefetch read(app.Db(), "Weight", ana);
  ASSERT_TRUE(read.Started());
  read.Stop();
  EXPECT_TRUE(read.Finished(5e6));
  // A stopped read does finish, but its rows may be incomplete, so the answer is Failed and the
  // cache holds nothing.
  EXPECT_EQ(read.KeepIn(cache, app.Db()), Outcome::Failed);
  EXPECT_FALSE(cache.Holds(app.Db(), "Weight", ana));
}

TEST_F(MeasurementPrefetchTest, NothingIsReadInsideATransactionOrOfAnotherTable) {
  app.sql->Transaction([&] {
    app.Db().Execute("INSERT INTO Weight (age, weight, baby_id) VALUES (90, 7.0, ?)", {ana});
    EXPECT_FALSE(MeasurementPrefetch(app.Db(), "Weight", ana).Started()) << "its rows may be rolled back";
  });
  MeasurementPrefetch other(app.Db(), "baby_data", ana);
  EXPECT_FALSE(other.Started());
  // KeepIn() may be called on a read that never started; it answers Failed.
  EXPECT_EQ(other.KeepIn(cache, app.Db()), Outcome::Failed);
}

}  // namespace
