// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/MeasurementCache.h"
#include "data/SqliteManager.h"
#include "growth/GrowthPrefetch.h"
#include "growth/GrowthTestSupport.h"

namespace {

using growthtest::GrowthApp;

// Checks that a child's measurement rows are read on a worker while the overview screen is up, so
// that the growth screen finds them in the cache. Start() puts the GrowthPrefetch on a node and
// steps to the frame where reading begins. From there the read either finishes and is held, is
// given up with its node, or is dropped because a row was written meanwhile. After each ending a
// direct Read() must still return every row.
struct GrowthPrefetchTest : ::testing::Test {
  GrowthApp app;
  Node* node = nullptr;

  void SetUp() override {
    // Enough rows that the worker is still reading in the frames after it starts.
    app.Db().Execute(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29999) "
        "INSERT INTO Height (age, height, baby_id) SELECT i % 1800, 50.0 + (i % 1800) * 0.03, ? FROM n",
        {app.id});
  }
  GrowthPrefetch& Start() {
    node = &app.world->Root().AddChild("overview");
    GrowthPrefetch& read = node->Add<GrowthPrefetch>();
    read.child = app.id;
    app.world->FlushActivation();
    app.world->Step(0.016f);
    EXPECT_FALSE(read.Reading()) << "not in the screen's first frame";
    app.world->Step(0.016f);
    return read;
  }
  // Frames as a window paces them, until the worker is done.
  void FramesWhileReading(const GrowthPrefetch& read) {
    // The bound makes a worker that never finishes fail the test instead of hanging it.
    for (int i = 0; i < 2000 && read.Reading(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      app.world->Step(0.016f);
    }
    ASSERT_FALSE(read.Reading());
  }
  bool Held(const char* table) { return app.sql->measurementReads.Holds(app.Db(), table, app.id); }
};

TEST_F(GrowthPrefetchTest, TheShownChartsRowsAreReadWhileTheScreenIsUp) {
  const GrowthPrefetch& read = Start();
  EXPECT_TRUE(read.Reading());
  FramesWhileReading(read);
  EXPECT_TRUE(Held("Height"));
  EXPECT_FALSE(Held("Weight")) << "only the chart the growth screen opens on";
  // Also shows that what is held is the whole table, not a part of it.
  EXPECT_EQ(app.sql->measurementReads.Read(app.Db(), "Height", app.id)->size(), 30000u);
}

TEST_F(GrowthPrefetchTest, LeavingTheScreenGivesUpTheReadUnderWay) {
  Start();
  node->Destroy();
  app.world->Step(0.016f);
  EXPECT_FALSE(Held("Height")) << "not waited for";
  EXPECT_EQ(app.sql->measurementReads.Read(app.Db(), "Height", app.id)->size(), 30000u);
}

TEST_F(GrowthPrefetchTest, ARowStoredMeanwhileIsNotMissed) {
  const GrowthPrefetch& read = Start();
  app.Db().Execute("INSERT INTO Height (age, height, baby_id) VALUES (1900, 110.5, ?)", {app.id});
  FramesWhileReading(read);
  EXPECT_FALSE(Held("Height")) << "read across a write: dropped";
  const MeasurementCache::Rows rows = app.sql->measurementReads.Read(app.Db(), "Height", app.id);
  ASSERT_EQ(rows->size(), 30001u);
  // At age 1900 the new row is older than the generated ones, which end at 1799, and the oldest
  // age comes first.
  EXPECT_EQ(*rows->front().value.value, 110.5);
}

}  // namespace
