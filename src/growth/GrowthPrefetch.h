// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>

#include "data/DbValue.h"
#include "data/MeasurementPrefetch.h"
#include "engine/core/Element.h"

// Reads, while the child's overview is up, that child's rows of the chart the growth screen
// opens on (the one last shown), on a worker thread from the frame after the overview's first:
// a long history then costs the tap that opens the growth screen no read. The rows go to the
// measurement cache once read, and only if the file is as it was when the read began. Leaving
// the screen gives up a read still running.
class GrowthPrefetch : public Element {
 public:
  DbValue child;

  // Whether the read has begun and not yet been handed over.
  bool Reading() const { return read_ != nullptr; }

 protected:
  void OnFrame() override;
  void OnDestroy() override;

 private:
  void Start();
  // Hands the rows over once the worker is done, waiting up to `waitMicros` for it.
  void Keep(double waitMicros);

  std::unique_ptr<MeasurementPrefetch> read_;
  bool started_ = false;
  int frames_ = 0;
};
