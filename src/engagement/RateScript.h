// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "engine/core/Element.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

// The rate-the-app prompt, a run-long service. It counts the app's launches in the
// preferences and shows `popPanel` on launch `firstPopShow` and then on every `showRate`-th
// launch after it, until the user chooses to rate. The panel's rate button calls Rate(), its
// not-now button DontRate().
class RateScript : public Element {
 public:
  static constexpr const char* kRatedKey = "rate_rated";
  static constexpr const char* kOpenCountKey = "rate_appOpenCount";
  static constexpr const char* kShowedFirstTimeKey = "rate_showedFirstTime";
  // The app's store page on the desktop; a phone build configures its own store's page.
  static constexpr const char* kDesktopStoreLink = "https://play.google.com/store/apps/details?id=org.pebblory.app";

  static inline Weak<RateScript> instance;

  std::string link = kDesktopStoreLink;
  int firstPopShow = 4;
  int showRate = 3;  // at least 1; a smaller value counts as 1
  Weak<Node> popPanel;
  bool debugReset = false;  // resets the counters at every launch, for trying the prompt out

  // The rate button: opens the store page, remembers the choice (saved with the next save
  // of the preferences) and hides the panel.
  void Rate();
  // The not-now button: hides the panel; the prompt comes back on schedule.
  void DontRate();
  void ShowRatePopUp();
  // Forgets the counters and the choice, and saves.
  void Reset();

 protected:
  void OnCreate() override;
  // Counts this launch; runs once per run, on the registered instance only.
  void OnStart() override;

 private:
  void HidePopUp();
  int EffectiveShowRate();
};
