// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>

#include "engine/core/Element.h"

// A question with two answers on its own node ("Keep it?" with Keep / Change): Ask shows the
// node and remembers what each answer does; either answer hides the node, then runs.
class KeepOrChange : public Element {
 public:
  void Ask(std::function<void()> keep, std::function<void()> change);
  bool Asking() const;
  void Keep();
  void Change();

 private:
  void Answer(std::function<void()>& chosen);

  std::function<void()> keep_;
  std::function<void()> change_;
};
