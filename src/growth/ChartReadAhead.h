// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "data/MeasurementPrefetch.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "growth/GrowthStandard.h"

class HPanelDes;
class Node;

// Readies the chart not shown (weight while height is shown, and the other way round) while
// the screen waits, so that switching to it only shows it. Once a visit, in idle frames (the
// frame after the screen's first drawing, or one after a frame that drew nothing, with no
// warm-up of the start screen left), a short step each: the current child's rows of that
// chart are read on a worker thread and handed to the measurement cache, the list of them
// below the chart is worked out (`readyList`), its grid and labels are made, its WHO bands
// drawn, its curve and points plotted, its texts laid out a few at a time, and its card's
// kept image drawn a band of rows at a time; then the kept image of the chart shown, so that
// switching back only shows it too. After each switch the list of the chart left is worked
// out again in an idle frame. A read that the file changed under (a measurement stored,
// corrected or deleted meanwhile) is dropped and made again; leaving the screen stops the
// worker and drops what it read.
class ChartReadAhead : public Element {
 public:
  // How long an idle frame waits for the worker before it lets the frame end.
  static constexpr double kWaitMicros = 500.0;
  // How long laying out texts may take in one frame.
  static constexpr double kLayoutMicros = 400.0;
  // A card's kept image is drawn in this many parts, one an idle frame.
  static constexpr int kImageParts = 5;

  Weak<HPanelDes> heightChart, weightChart;
  // Works out ahead the screen's list of the measure given, once its rows are read.
  std::function<void(GrowthMeasure)> readyList;
  // The cached layers of the two charts' cards.
  Weak<Node> heightCard, weightCard;

  bool Done() const { return step_ == Step::Done; }

 protected:
  void OnFrame() override;

 private:
  enum class Step { Read, List, Axes, Bands, Plot, Texts, Image, ShownImage, Done };
  // One step's work; true when that step is finished.
  bool Read(bool weightShown);
  bool LayOutTexts(Node& card);

  bool seen_ = false;
  bool drewFirst_ = false;
  Step step_ = Step::Read;
  uint64_t draws_ = 0;
  size_t laidOut_ = 0;
  int parts_ = 0;                                  // bands of the current image asked for
  GrowthMeasure listFor_ = GrowthMeasure::Length;  // the list last worked out ahead
  std::unique_ptr<MeasurementPrefetch> read_;
};
