#pragma once

class Node;

// Stand-ins for the milestone and growth screens until they are built: a title, a short
// note and a way back to the overview.
void BuildMilestonesPlaceholder(Node& root);
void BuildGrowthPlaceholder(Node& root);
