// SPDX-License-Identifier: Apache-2.0
#include "growth/GrowthPrefetch.h"

#include "data/DatabaseManager.h"
#include "data/MeasureKind.h"
#include "data/SqliteManager.h"
#include "growth/ChartSwitch.h"

namespace {

SqliteManager* Data() {
  DatabaseManager* data = DatabaseManager::instance.Get();
  return data && data->IsUsable() ? data->sqlManager.Get() : nullptr;
}

}  // namespace

void GrowthPrefetch::Start() {
  started_ = true;
  SqliteManager* sql = Data();
  if (!sql || IsNull(child)) return;
  const char* table =
      (ChartSwitch::Remembered() == GrowthMeasure::Weight ? MeasureKind::kWeight : MeasureKind::kHeight).table;
  if (sql->measurementReads.Holds(*sql->sqlDB, table, child)) return;
  read_ = std::make_unique<MeasurementPrefetch>(*sql->sqlDB, table, child);
  if (!read_->Started()) read_.reset();
}

void GrowthPrefetch::OnFrame() {
  // From the frame after the screen's first: the worker does not slow that one down.
  if (!started_ && ++frames_ > 1) Start();
  Keep(0.0);
}

void GrowthPrefetch::OnDestroy() {
  // A read still under way is given up, not waited for: the next screen reads what it needs.
  if (read_ && !read_->Finished()) read_->Stop();
  Keep(60e6);
}

void GrowthPrefetch::Keep(double waitMicros) {
  if (!read_ || !read_->Finished(waitMicros)) return;
  // A read the file changed under is dropped: the chart reads the file as it is.
  if (SqliteManager* sql = Data()) read_->KeepIn(sql->measurementReads, *sql->sqlDB);
  read_.reset();
}
