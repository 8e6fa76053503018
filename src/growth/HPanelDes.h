#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/myPair.h"
#include "engine/core/Element.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "growth/ChartAxes.h"

class Node;
class Polyline;
class GrowthService;

// One growth chart of the current child (height or weight against age). On creation it
// draws the grid lines and the axis labels and fixes the axis maxima; before its first frame
// it reads the child's samples, draws them as `line` at their own ages and values (the
// origin first), with the WHO percentile curves behind when a loaded `standard` is given,
// and at the end of that frame pins the value marker on the newest point.
class HPanelDes : public Element {
 public:
  std::string table = "Height";
  std::string column = "height";
  std::vector<Vec2> arr;
  std::vector<myPair> heightList;
  Weak<Node> lineCan;  // carries the marker; covers the grid
  Weak<Polyline> line;
  Weak<Node> oxCan;  // the age labels; the grid's width
  Weak<Node> oyCan;  // the value labels; the grid's height
  NodeTemplate labelTemplate;
  Weak<Node> myGrid;
  NodeTemplate gridLineTemplate;
  NodeTemplate triangle;
  NodeTemplate circle;        // holds the marker's text label
  float newMaxAge = 0.0f;     // months until the plot runs, then days
  float newMaxHeight = 0.0f;  // display units

  // The WHO reference; none or not loaded draws no percentile curves.
  Weak<GrowthService> reference;

  float rap = 0.0f;

  void DrawLines();
  void DrawNumbers();
  // The axes of the current child's chart, in display units.
  ChartAxes Axes() const;
  // The marker's text: the current value in display units, 2 decimals.
  std::string MarkerText() const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Plot();
  void DrawBands(const ChartAxes& axes);
  void PlaceMarker(Vec2 at);
};
