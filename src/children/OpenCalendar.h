// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Element.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

class Text;

// The birth-date button: opens the date picker on today and writes the confirmed date in
// its stored form ("MM/dd/yyyy") into `dateText` and as the locale reads it into `shownText`,
// hiding `placeHolder`. Cancelling changes nothing.
class OpenCalendar : public Element {
 public:
  Weak<Text> dateText;
  Weak<Text> shownText;
  Weak<Node> placeHolder;

  void OnClick();
  // What a confirmed date does; the picker calls it.
  void Write(int year, int month, int day);
};
