// SPDX-License-Identifier: Apache-2.0
#pragma once

class Node;

// "BabyScreen" (also "babyscreen"): the current child's overview.
void BuildOverviewScreen(Node& root);
