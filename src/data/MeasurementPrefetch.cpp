// SPDX-License-Identifier: Apache-2.0
#include "data/MeasurementPrefetch.h"

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <vector>

#include "data/DatabaseError.h"
#include "data/DatabaseHandle.h"
#include "data/MeasurementSamples.h"

// Reads a child's rows on a worker thread and passes them to a cache on the caller's side. The
// constructor notes the handle's serial and change stamp, then starts Run, which fills a private
// vector and publishes it under the mutex. KeepIn polls for that and gives the cache the rows with
// the two marks, so the cache can turn down a read the file has moved past.
MeasurementPrefetch::MeasurementPrefetch(DatabaseHandle& db, std::string table, DbValue childId)
    : table_(std::move(table)), child_(std::move(childId)) {
  const std::string_view column = MeasurementSamples::ValueColumn(table_);
  if (column.empty() || !db.IsUsable() || db.InTransaction() || !sqlite3_threadsafe()) return;
  // Both marks are taken before the thread starts, so a write made during the read still shows as
  // a change.
  serial_ = db.Serial();
  stamp_ = db.ChangeStamp();
  worker_ =
      std::thread(&MeasurementPrefetch::Run, this, db.Path(), MeasurementCache::Statement(table_, column), child_);
}

MeasurementPrefetch::~MeasurementPrefetch() {
  Stop();
  // Destroying a joinable std::thread ends the process, and Run uses this object's members until
  // it returns.
  if (worker_.joinable()) worker_.join();
}

namespace {
// Leaves the row callback early; a type of its own keeps giving up apart from a DatabaseError.
struct Stopped {};
}  // namespace

void MeasurementPrefetch::Run(std::string path, std::string statement, DbValue childId) {
  auto rows = std::make_shared<std::vector<StoredMeasurement>>();
  bool ok = false;
  {
    // A connection of this thread's own; nothing is logged from here.
    DatabaseHandle db(std::move(path), nullptr, true);
    try {
      if (db.IsUsable() && !stop_.load(std::memory_order_relaxed)) {
        db.QueryNumbers(statement, {childId}, 3, [&](const DatabaseHandle::NumberRow& cells) {
          // Given up: the statement is finalised on the way out.
          if (stop_.load(std::memory_order_relaxed)) throw Stopped{};
          rows->push_back({cells[0], cells[1], cells[2]});
        });
        ok = true;
      }
    } catch (const DatabaseError&) {
    } catch (const Stopped&) {
    }
  }
  // The worker's connection is already closed here, since its handle went out of scope above.
  std::lock_guard<std::mutex> lock(mutex_);
  // Rows gathered before a stop or an error are dropped, never published as a short list.
  if (ok) rows_ = std::move(rows);
  ok_ = ok;
  finished_ = true;
  done_.notify_all();
}

// A read that never started counts as finished, so a caller waiting on it does not wait forever.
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
  // Finished took the mutex and saw the worker's last writes, so ok_ and rows_ can be read without
  // it.
  if (!ok_) return Outcome::Failed;
  return cache.KeepRead(db, table_, child_, rows_, serial_, stamp_) ? Outcome::Kept : Outcome::Stale;
}
