// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>

class Node;
class GrowthStandard;

// The growth screen's part below the chart: the current child's measurements of the shown
// kind as a dated list ("#measurements"), "#measurement-add", the editor dialog and the
// Keep / Change question about values far outside, built under `parent` from `top` down.
// Returns the section's height as built.
struct MeasurementSection {
  // Shows the list of "height" or "weight" (the editor edits that kind).
  std::function<void(const std::string& column)> show;
  // Works out ahead the list of "height" or "weight", for a later show of it.
  std::function<void(const std::string& column)> prepare;
  float height = 0.0f;
};

// `onHeight` is told the section's height whenever its rows change.
MeasurementSection BuildMeasurementSection(Node& parent, Node& dialogs, float top, const std::string& column,
                                           std::function<const GrowthStandard*()> reference,
                                           std::function<void(float height)> onHeight = nullptr);

// The Keep / Change question ("#plausible-keep" / "#plausible-change"), hidden, under `dialogs`.
class KeepOrChange;
KeepOrChange& BuildPlausibleQuestion(Node& dialogs);
