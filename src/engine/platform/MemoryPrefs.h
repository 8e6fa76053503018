// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/platform/PrefsValues.h"

// Preferences for tests: kept in memory; counts the saves.
class MemoryPrefs : public PrefsValues {
 public:
  void Save() override {
    ++saveCount_;
    changed_ = false;
  }
  int SaveCount() const { return saveCount_; }

 private:
  int saveCount_ = 0;
};
