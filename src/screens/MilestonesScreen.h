// SPDX-License-Identifier: Apache-2.0
#pragma once

class Node;

// The current child's milestones, month by month: rings, percentages and check boxes.
void BuildMilestonesScreen(Node& root);

// One month of the list as the screen's row template fills it, on a fresh `row`: the month's
// card with its title, ring, percentage and arrow, its toggle, and the holder its milestones
// go in ("milestones"). The list's builder gives it its month, colour, place and index.
void BuildMonthRow(Node& row);
