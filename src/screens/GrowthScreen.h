// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Color.h"
#include "growth/GrowthStandard.h"

class Node;
class ResultRow;
class World;

// The current child's growth: height and weight with their units and WHO percentiles, an
// entry for each, and one chart at a time (height or weight) against the WHO bands.
void BuildGrowthScreen(Node& root);

// One chart card of the screen as it builds it, on `panel`: the current child's chart of
// `measure` with its axes, labels, value marker and the growth service's WHO bands, the curve
// and marker in `curveColor`, its age axis titled "corrected age" for a child charted at its
// corrected age. Returns the card ("height-chart-card" / "weight-chart-card").
Node& BuildChartCard(Node& panel, GrowthMeasure measure, Color curveColor, bool correctedAge = false);
// Queues the drawing the screen's first frame would do first: its cards' shadows at their
// sizes and the value marker's tail in either curve colour (see World::QueueWarmUp).
void QueueGrowthWarmUp(World& world);
// Whether the stored child `row` is charted at its corrected age (born early, under two).
bool FollowedAtCorrectedAge(World& world, const ResultRow* row);
