// SPDX-License-Identifier: Apache-2.0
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
struct GrowthBandPoints;
struct GrowthCurvePoints;
struct GrowthSample;

// One growth chart of the current child (height or weight against age). On creation it
// draws the grid lines and the axis labels, fixes the axis maxima and clips the plot
// (`lineCan`) to its rectangle; before its first frame it reads the child's samples and
// draws them as `line` from the first measurement on, a dot per measurement
// ("chart-point-N", N from 0 oldest first; a tap or the focus shows its date, value and
// percentile), with the labelled WHO percentile curves behind when a loaded reference is
// given, and at the end of that frame pins the value marker on the newest point. Without
// samples it shows a hint to add the first measurement in place of the curve.
class HPanelDes : public Element {
 public:
  std::string table = "Height";
  std::string column = "height";
  std::vector<Vec2> arr;
  std::vector<myPair> heightList;
  Weak<Node> lineCan;  // carries the marker; covers the grid
  // Carries the points' label when given (a node over the plot, of its size, outside a kept
  // layer of the chart, so that showing the label leaves the chart's pixels as they are);
  // else the plot does.
  Weak<Node> labelCan;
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
  // Builds the whole chart now, as its creation and first frame would, also while it is
  // hidden, so that showing it later has nothing left to build. Once: creation and the first
  // frame then leave a chart built ahead as it is.
  void BuildAhead();
  // The first parts of BuildAhead by themselves, for a caller that spreads the building over
  // frames: the grid lines and the axis labels, then the WHO bands.
  void CreateAhead() { Create(); }
  void DrawBandsAhead();
  bool Built() const { return built_; }
  // The axes of the current child's chart, in display units.
  ChartAxes Axes() const;
  // The marker's text: the current value in display units, 2 decimals.
  std::string MarkerText() const;
  // Which of a curve's points get a dot: those at least `spacing` canvas units from every
  // other dot on a plot of `size` (the rest lie on the line already), and always the newest.
  // The marker's size to the plot's height, before the plot scales it down to a fifth (`rap`).
  static constexpr float kMarkerRatio = 0.6666667f;
  // The size of the marker's tail on a plot of `plot` canvas units, at a plotted `ratio`.
  static Vec2 MarkerTailSize(Vec2 plot, float ratio = kMarkerRatio * 0.2f);
  static std::vector<size_t> SpacedPoints(const std::vector<Vec2>& points, Vec2 size, float spacing);
  // A point's label: "Aug 3, 2026 · 66.2 cm · 12th percentile", the day from the stored age,
  // the percentile at the charted one (none without the reference or past five years).
  std::string PointText(const GrowthSample& charted, int storedAge) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Plot();
  void DrawBands(const ChartAxes& axes);
  void LabelBands(Node& layer, const GrowthBandPoints& bands);
  // The dots of `points` (the chart's place of each of `samples`); `stored` holds the same
  // samples at their stored ages.
  void DrawPoints(const std::vector<Vec2>& points, const std::vector<GrowthSample>& samples,
                  const std::vector<GrowthSample>& stored);
  void ShowHint();
  void PlaceMarker(Vec2 at);
  void Create();
  void PlotNow();

  bool created_ = false;
  bool bandsDrawn_ = false;
  bool built_ = false;
};
