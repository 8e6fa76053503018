// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "data/ResultRow.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"

class Image;
class Text;
class Prefs;
class Numbers;
class LanguageManager;

// The current child's overview: the shared view of the current child for the growth
// screens, and the publisher of its age for the data manager (PendingMeasurement). Filled once, on creation; a current
// child that cannot be found sends the user back to "Main".
class ChildScreen : public Element {
 public:
  static inline Weak<ChildScreen> Instance;

  // The current child's "baby_data" row (shared with the cached children table).
  ResultRowPtr childCpy;
  // The current child's id, from "loadId".
  int id = -1;
  // Its age in whole days (age rule); 0 when no birth date is stored.
  int Age = 0;
  int achievementCount = 0;

  Weak<Image> childImage;
  Weak<Text> childName;
  std::string defaultMale = "sprites/boy.svg";
  std::string defaultFemale = "sprites/girl.svg";
  Weak<Image> background;
  std::string backgroundMale = "sprites/overview-boy.svg";
  std::string backgroundFemale = "sprites/overview-girl.svg";
  Weak<Text> ageMainText, ageInfoText;
  Weak<Text> heightMainText, heightInfoText;
  Weak<Text> weightMainText, weightInfoText;
  Weak<Text> achievementsMainText;
  Weak<Image> achievementImage;
  Weak<Text> cloudText;

  // The first row of the cached children table with that id, as cached (no query).
  static ResultRowPtr FindChild(int id);
  // The same, reloading the children table once when it is absent or lacks that id (a child
  // stored since it was last read); none without the data manager.
  static ResultRowPtr LoadChild(int id);
  // The picture of a child: the default by sex for the photo path "" or "default", else none.
  static std::string PictureFor(const ResultRow& row, const std::string& male, const std::string& female);
  // A stored measurement as shown: converted when `metric` is false, rounded to 2 places.
  static std::string MeasurementText(const Numbers& numbers, double stored, bool metric, float (*toImperial)(float));
  // The same for a stored cell; null, text, and numbers that are not finite in single
  // precision (before or after conversion) show kNoValue, here and on the growth screen.
  static std::string MeasurementText(const Numbers& numbers, const DbValue& stored, bool metric,
                                     float (*toImperial)(float));
  static constexpr const char* kNoValue = "–";
  // The share of milestones achieved; 0 when the catalogue holds none.
  static float AchievedShare(int achieved, int milestones);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Fill(const ResultRow& row);
  bool backToMain_ = false;
};
