// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>

#include "data/ResultTable.h"
#include "engine/core/Element.h"
#include "engine/core/Weak.h"
#include "engine/platform/LocalDateTime.h"

class Image;
class Text;
class AchievementCategory;

// A milestone's check box. Marking asks for the date in a date picker (today preselected) and
// stores it; unmarking deletes at once and offers Undo on the toast for a few seconds, which
// stores the mark again with its old date. After a change the owning month's percentage and
// the pinned header's are recomputed once, at the end of the frame.
class CheckBoxClick : public Element {
 public:
  Weak<Text> text;  // the completion text, shown only while on
  std::string on;   // sprites of the two states
  std::string off;
  Weak<Image> image;
  int achievementId = 0;
  Weak<AchievementCategory> categoryScript;
  bool shouldUpdate = false;

  bool IsOn() const { return isOn_; }
  // Shows the state; stores nothing.
  void SetIsOn(bool value);

  // The tap handler.
  void OnClick();
  // What the date picker's confirm button runs, for the child read at the tap.
  void DateConfirmed(int child, int year, int month, int day);
  // The child's birth date from the cached children table, when it has one.
  static std::optional<LocalDateTime> ChildBirth(int child);

  // Stores the marks an unmark removed again and shows the box on, as a check-off does;
  // nothing when the box was marked again meanwhile.
  void Undo(const ResultTable& removed);

  // "MM/dd/yyyy".
  static std::string FormatDate(int year, int month, int day);

 protected:
  void OnLateFrame() override;

 private:
  bool isOn_ = false;
};
