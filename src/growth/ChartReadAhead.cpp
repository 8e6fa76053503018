// SPDX-License-Identifier: Apache-2.0
#include "growth/ChartReadAhead.h"

#include "children/ChildScreen.h"
#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/World.h"
#include "growth/ChartSwitch.h"
#include "growth/HPanelDes.h"

void ChartReadAhead::OnFrame() {
  if (Done()) return;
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
  switch (step_++) {
    case 0: {
      const ChildScreen* child = ChildScreen::Instance.Get();
      DatabaseManager* data = DatabaseManager::instance.Get();
      if (!child || !child->childCpy || !data || !data->IsUsable() || !data->sqlManager) return;
      data->sqlManager->measurementReads.Read(*data->sqlManager->sqlDB, weightShown ? "Height" : "Weight",
                                              child->childCpy->Get("_id"));
      return;
    }
    case 1:
      if (HPanelDes* chart = (weightShown ? heightChart : weightChart).Get()) chart->BuildAhead();
      return;
    default:
      if (Node* card = (weightShown ? heightCard : weightCard).Get()) world.PrepareLayer(*card);
      return;
  }
}
