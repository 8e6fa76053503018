// SPDX-License-Identifier: Apache-2.0
#include "ui/KeepOrChange.h"

#include <utility>

#include "engine/core/Node.h"

void KeepOrChange::Ask(std::function<void()> keep, std::function<void()> change) {
  keep_ = std::move(keep);
  change_ = std::move(change);
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
}

// The node being up is not enough: after an Ask with two empty functions this is still false.
bool KeepOrChange::Asking() const { return GetNode().ActiveSelf() && (keep_ || change_); }

void KeepOrChange::Answer(std::function<void()>& chosen) {
  // Taken out first: the answer may ask again.
  std::function<void()> run = std::move(chosen);
  // Both answers are emptied and the node hidden before the call, so a new Ask made by the answer
  // stays in place.
  keep_ = nullptr;
  change_ = nullptr;
  GetNode().SetActive(false);
  if (run) run();
}

void KeepOrChange::Keep() { Answer(keep_); }
void KeepOrChange::Change() { Answer(change_); }
