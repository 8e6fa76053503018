// SPDX-License-Identifier: Apache-2.0
#include "data/MeasurementPrefetch.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <vector>

#include "data/DatabaseHandle.h"
#include "data/MeasurementSamples.h"

namespace {

DatabaseHandle::NumberCell Cell(sqlite3_stmt* s, int i) {
  switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
      return {static_cast<int32_t>(sqlite3_column_int64(s, i)), true};
    case SQLITE_FLOAT:
      return {sqlite3_column_double(s, i), false};
    default:
      return {};
  }
}

}  // namespace

MeasurementPrefetch::MeasurementPrefetch(DatabaseHandle& db, std::string table, DbValue childId)
    : table_(std::move(table)), child_(std::move(childId)) {
  const std::string_view column = MeasurementSamples::ValueColumn(table_);
  if (column.empty() || !db.IsUsable() || db.InTransaction() || !sqlite3_threadsafe()) return;
  serial_ = db.Serial();
  stamp_ = db.ChangeStamp();
  worker_ =
      std::thread(&MeasurementPrefetch::Run, this, db.Path(), MeasurementCache::Statement(table_, column), child_);
}

MeasurementPrefetch::~MeasurementPrefetch() {
  if (worker_.joinable()) worker_.join();
}

void MeasurementPrefetch::Run(std::string path, std::string statement, DbValue childId) {
  auto rows = std::make_shared<std::vector<StoredMeasurement>>();
  bool ok = false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, DatabaseHandle::kBusyTimeoutMs);
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, statement.c_str(), -1, &s, nullptr) == SQLITE_OK) {
      // The child's id is the frame loop's own value: a whole number, or the text it was stored as.
      int bound = SQLITE_MISUSE;
      if (const auto* n = std::get_if<int32_t>(&childId))
        bound = sqlite3_bind_int(s, 1, *n);
      else if (const auto* t = std::get_if<std::string>(&childId))
        bound = sqlite3_bind_text64(s, 1, t->data(), t->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      else if (const auto* d = std::get_if<double>(&childId))
        bound = sqlite3_bind_double(s, 1, *d);
      if (bound == SQLITE_OK) {
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) rows->push_back({Cell(s, 0), Cell(s, 1), Cell(s, 2)});
        ok = rc == SQLITE_DONE;
      }
    }
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  std::lock_guard<std::mutex> lock(mutex_);
  if (ok) rows_ = std::move(rows);
  ok_ = ok;
  finished_ = true;
  done_.notify_all();
}

bool MeasurementPrefetch::Finished(double waitMicros) {
  if (!Started()) return true;
  std::unique_lock<std::mutex> lock(mutex_);
  if (!finished_ && waitMicros > 0.0)
    done_.wait_for(lock, std::chrono::duration<double, std::micro>(waitMicros), [this] { return finished_; });
  return finished_;
}

MeasurementPrefetch::Outcome MeasurementPrefetch::KeepIn(MeasurementCache& cache, DatabaseHandle& db) {
  if (!Started()) return Outcome::Failed;
  if (!Finished()) return Outcome::Pending;
  if (!ok_) return Outcome::Failed;
  return cache.KeepRead(db, table_, child_, rows_, serial_, stamp_) ? Outcome::Kept : Outcome::Stale;
}
