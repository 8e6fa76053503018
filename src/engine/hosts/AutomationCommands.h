// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Rect.h"

class World;
class ScriptRunner;
class Text;
class Node;

// The automation commands both hosts share. Positions are canvas units (720 wide), y up,
// origin bottom-left. Every tap and drag goes through World::PushInput like the mouse, and
// only where a person could press: on the canvas (all of which both hosts show), and on the
// node itself rather than on something drawn over it (the input router's own hit test).
//   tap "label text"            taps the middle of the topmost visible label with that text
//   tap #node-name              taps the middle of the visible part of that active node
//   tapat X Y                   taps a canvas point
//   type "text"                 types UTF-8 text into the focused field
//   key NAME                    Enter, Backspace, Escape, Tab, Delete, Left, Right, Up, Down, Home, End
//   drag X1 Y1 X2 Y2 SECONDS    presses, moves evenly over that time, releases
//   wheel X Y NOTCHES           turns the mouse wheel over a point (positive: further down)
//   pick-date YYYY-MM-DD        confirms the open date picker with that date
//   expect "text" | #name       a visible, active label shows the text / the node is active
//   expect-visible "text"|#name  as expect, and on screen and not covered: a tap would reach it
//   expect-not "text" | #name   the opposite of expect
//   wait-for "text"|#name [S]   lets time pass until expect would hold; fails after S seconds (10)
//   shot NAME.png               the canvas as a PNG in the output folder
class AutomationCommands {
 public:
  using ShotWriter = std::function<bool(const std::string& path, std::string& error)>;

  static void Add(ScriptRunner& runner, World& world);
  // `shots` (may be null) collects the written paths.
  static void AddShot(ScriptRunner& runner, ShotWriter writer, std::string outDir, std::vector<std::string>* shots);

  // The part of a node's rectangle left visible by the clipping views above it (empty when none).
  static WorldRect VisibleRect(const World& world, const Node& node);
  // Why a press at the middle of the node's visible part would not reach it: "not on screen
  // (centre at X,Y, canvas W x H)" or "covered by #other"; empty when it would, with that
  // point in `at`.
  static std::string Unreachable(World& world, const Node& node, Vec2& at);
  // The topmost visible, active label showing exactly that text.
  static Text* FindLabel(World& world, const std::string& text);
};
