// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/platform/PrefsValues.h"

// Preferences for tests: kept in memory; counts the saves, and fails them when told to.
class MemoryPrefs : public PrefsValues {
 public:
  void Save() override {
    ++saveCount_;
    if (!failWith_) changed_ = false;
  }
  int SaveCount() const { return saveCount_; }
  // Every later save fails with this errno value (0: they work again).
  void FailSaves(int errorNumber) { failWith_ = errorNumber; }
  int SaveFailure() const override { return failWith_; }

 private:
  int saveCount_ = 0;
  int failWith_ = 0;
};
