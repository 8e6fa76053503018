// SPDX-License-Identifier: Apache-2.0
#include "growth/GrowthService.h"

#include <utility>

#include "engine/core/PersistentSingleton.h"
#include "engine/core/World.h"

// Holds the reference tables; given_ marks tables passed in, which OnCreate then does not replace
// from the assets.
GrowthService::GrowthService(GrowthStandard reference) : reference_(std::move(reference)), given_(true) {}

void GrowthService::OnCreate() {
  // An instance that fails to register reads no tables.
  if (!RegisterPersistent(*this, instance)) return;
  if (!given_) reference_ = GrowthStandard::FromAssets(GetWorld().Files(), GetWorld().Log());
}
