// SPDX-License-Identifier: Apache-2.0
#include "growth/ChartReadAhead.h"

#include <chrono>
#include <vector>

#include "children/ChildScreen.h"
#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/World.h"
#include "engine/widgets/Text.h"
#include "growth/ChartSwitch.h"
#include "growth/HPanelDes.h"
#include "i18n/TranstatedText.h"

bool ChartReadAhead::Read(bool weightShown) {
  const ChildScreen* child = ChildScreen::Instance.Get();
  DatabaseManager* data = DatabaseManager::instance.Get();
  // Nothing to read: the chart reads what there is when it is built.
  if (!child || !child->childCpy || !data || !data->IsUsable() || !data->sqlManager) return true;
  SqliteManager& sql = *data->sqlManager;
  const char* table = weightShown ? "Height" : "Weight";
  if (!read_) {
    read_ = std::make_unique<MeasurementPrefetch>(*sql.sqlDB, table, child->childCpy->Get("_id"));
    // Not started (a transaction is open, no threads): the chart reads its rows when built.
    if (!read_->Started()) {
      read_.reset();
      return true;
    }
  }
  if (!read_->Finished(kWaitMicros)) return false;
  const MeasurementPrefetch::Outcome outcome = read_->KeepIn(sql.measurementReads, *sql.sqlDB);
  read_.reset();
  // Read across a change: once more, from the file as it is now.
  return outcome != MeasurementPrefetch::Outcome::Stale;
}

bool ChartReadAhead::LayOutTexts(Node& card) {
  const auto started = std::chrono::steady_clock::now();
  // A hidden label gets its language text only when first shown, which would change the
  // image: it is given it now.
  if (laidOut_ == 0)
    for (TranstatedText* translated : card.GetAllInChildren<TranstatedText>()) {
      if (!translated->text) translated->text = Weak<Text>(translated->GetNode().Get<Text>());
      translated->UpdateText();
    }
  const std::vector<Text*> texts = card.GetAllInChildren<Text>();
  for (; laidOut_ < texts.size(); ++laidOut_) {
    if (std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started).count() > kLayoutMicros)
      return false;
    texts[laidOut_]->Layout().Size();
  }
  return true;
}

void ChartReadAhead::OnFrame() {
  World& world = GetWorld();
  const uint64_t draws = world.DrawCount();
  // Idle: nothing was drawn since the last frame, or only the screen's first frame, which is
  // on the screen by now.
  const bool first = seen_ && !drewFirst_ && draws == draws_ + 1;
  const bool idle = seen_ && (draws == draws_ || first) && world.PendingWarmUps() == 0;
  if (first) drewFirst_ = true;
  seen_ = true;
  draws_ = draws;
  if (!idle) return;
  const bool weightShown = ChartSwitch::Remembered() == GrowthMeasure::Weight;
  const GrowthMeasure other = weightShown ? GrowthMeasure::Length : GrowthMeasure::Weight;
  // Both charts stay built; after a switch the list of the one left is worked out again.
  if (Done()) {
    if (readyList && listFor_ != other) readyList(other);
    listFor_ = other;
    return;
  }
  HPanelDes* chart = (weightShown ? heightChart : weightChart).Get();
  Node* card = (weightShown ? heightCard : weightCard).Get();
  switch (step_) {
    case Step::Read:
      if (Read(weightShown)) step_ = Step::List;
      return;
    case Step::List:
      if (readyList) readyList(other);
      listFor_ = other;
      step_ = Step::Axes;
      return;
    case Step::Axes:
      if (chart) chart->CreateAhead();
      step_ = Step::Bands;
      return;
    case Step::Bands:
      if (chart) chart->DrawBandsAhead();
      step_ = Step::Plot;
      return;
    case Step::Plot:
      if (chart) chart->BuildAhead();
      step_ = Step::Texts;
      return;
    case Step::Texts:
      if (!card || LayOutTexts(*card)) step_ = Step::Image;
      return;
    case Step::Image:
    case Step::ShownImage: {
      const bool hidden = step_ == Step::Image;
      if (Node* layer = hidden ? card : (weightShown ? weightCard : heightCard).Get())
        world.PrepareLayer(*layer, kImageParts);
      if (++parts_ < kImageParts) return;
      parts_ = 0;
      step_ = hidden ? Step::ShownImage : Step::Done;
      return;
    }
    case Step::Done:
      return;
  }
}
