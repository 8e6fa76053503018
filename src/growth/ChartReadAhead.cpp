// SPDX-License-Identifier: Apache-2.0
#include "growth/ChartReadAhead.h"

#include "children/ChildScreen.h"
#include "data/DatabaseManager.h"
#include "data/SqliteManager.h"
#include "engine/core/World.h"
#include "growth/ChartSwitch.h"

void ChartReadAhead::OnFrame() {
  if (done_) return;
  const uint64_t draws = GetWorld().DrawCount();
  // Idle: nothing was drawn since the last frame (the screen's first frame is behind us).
  const bool idle = seen_ && draws == draws_;
  seen_ = true;
  draws_ = draws;
  if (!idle) return;
  done_ = true;
  const ChildScreen* child = ChildScreen::Instance.Get();
  DatabaseManager* data = DatabaseManager::instance.Get();
  if (!child || !child->childCpy || !data || !data->IsUsable() || !data->sqlManager) return;
  const char* other = ChartSwitch::Remembered() == GrowthMeasure::Weight ? "Height" : "Weight";
  data->sqlManager->measurementReads.Read(*data->sqlManager->sqlDB, other, child->childCpy->Get("_id"));
}
