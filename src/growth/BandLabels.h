// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

// Places labels along one axis so that none overlaps another: `centres` (ascending, the
// places the labels would like) move apart until neighbours are at least `gap` from each
// other: the upper of two close labels moves up, and the stack moves down from high when it
// runs past it. They stay within low..high when there is room for all of them (otherwise
// they start at low). Returns the new centres in the same order.
std::vector<float> SpreadApart(std::vector<float> centres, float gap, float low, float high);
