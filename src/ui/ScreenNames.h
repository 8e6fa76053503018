// SPDX-License-Identifier: Apache-2.0
#pragma once

// The names the app's screens are registered under; every screen load names one of these.
// Names match without regard to letter case.
struct ScreenNames {
  static constexpr const char* start = "Start";
  static constexpr const char* main = "Main";
  static constexpr const char* overview = "BabyScreen";  // the current child's overview
  static constexpr const char* milestones = "Milestones";
  static constexpr const char* growth = "Growth";
  static constexpr const char* gallery = "gallery";
};
