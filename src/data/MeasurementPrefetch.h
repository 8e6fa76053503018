// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "data/DbValue.h"
#include "data/MeasurementCache.h"

class DatabaseHandle;

// A child's rows of a measurement table read on a worker thread, over a read-only connection
// of its own to the same file, so that a read of thousands of rows costs the frames nothing;
// the frame loop hands them to its cache when they are done. They are kept only when the file
// is as it was when the read began: nothing written since by this app or anyone else, and no
// transaction open then. A read the file changed under is dropped, never shown.
class MeasurementPrefetch {
 public:
  // Starts reading `table` ("Height" / "Weight") for `childId` from the file of `db`. Nothing
  // starts (Started() is false) when the handle is unusable, a transaction is open, the table
  // is not a measurement table, or SQLite was built without threads.
  MeasurementPrefetch(DatabaseHandle& db, std::string table, DbValue childId);
  // Stops the worker and waits for it.
  ~MeasurementPrefetch();
  MeasurementPrefetch(const MeasurementPrefetch&) = delete;
  MeasurementPrefetch& operator=(const MeasurementPrefetch&) = delete;

  bool Started() const { return worker_.joinable(); }
  // Asks the worker to give up the read: it finishes within a row, and KeepIn then fails.
  void Stop() { stop_.store(true, std::memory_order_relaxed); }
  // Whether the worker is done, waiting up to `waitMicros` for it.
  bool Finished(double waitMicros = 0.0);
  enum class Outcome { Pending, Kept, Stale, Failed };
  // Hands the rows to `cache` (for `db`, the handle the read was started from) once finished,
  // when the file did not change since the start: Kept then, Stale when it did (read again),
  // Failed when the worker could not read them, Pending while it reads.
  Outcome KeepIn(MeasurementCache& cache, DatabaseHandle& db);

 private:
  void Run(std::string path, std::string statement, DbValue childId);

  std::string table_;
  DbValue child_;
  uint64_t serial_ = 0, stamp_ = 0;
  std::mutex mutex_;
  std::condition_variable done_;
  std::atomic<bool> stop_{false};
  bool finished_ = false;
  bool ok_ = false;
  MeasurementCache::Rows rows_;
  std::thread worker_;
};
