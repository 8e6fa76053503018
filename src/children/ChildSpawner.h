// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Weak.h"
#include "engine/platform/LocalDateTime.h"

class GridLayout;

// The children list: one row per stored child, rebuilt from a fresh query whenever it
// becomes visible and on the frame after someone sets `shouldUpdate`.
class ChildSpawner : public Element {
 public:
  static inline Weak<ChildSpawner> instance;
  static inline bool shouldUpdate = false;

  int size = 0;
  // Cloned once per child; the clone carries a ChildEntry and a SelectChild.
  NodeTemplate rowTemplate;
  Weak<GridLayout> layoutGroup;
  Weak<Node> contentTransform;
  std::vector<Weak<Node>> list;
  std::string defaultMale = "sprites/boy.svg";
  std::string defaultFemale = "sprites/girl.svg";
  // Rows are named prefix + their index from 0, and their delete buttons the row's name + "-delete".
  std::string rowNamePrefix = "child-row-";

  void Spawn();
  void ClearList();

  // The grid's top padding for a number of rows: one or two rows sit lower on the screen.
  static float TopPadding(int count);
  // "- " + the month label + whole months (when a birth date is given) + " -".
  static std::string AgeText(const std::string& monthLabel, const std::string& birthDate, const LocalDateTime& now);

 protected:
  void OnCreate() override { instance = Weak<ChildSpawner>(this); }
  void OnShow() override { Spawn(); }
  void OnFrame() override {
    if (shouldUpdate) Spawn();
  }
};
