#pragma once

class Node;

// The current child's milestones, month by month: rings, percentages and check boxes.
void BuildMilestonesScreen(Node& root);
