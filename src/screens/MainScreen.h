// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "engine/core/Weak.h"

class Node;

// "Main": the children list, the add-child form, the delete confirmation, the settings
// panel and the one-time disclaimer.
void BuildMainScreen(Node& root);

// The parts the screen builds, as it builds them.
// The add-child form on `panels`, as the add button opens it, its name field focused; returns
// its overlay ("add-child-panel"), which is destroyed when the form closes.
Node& BuildAddChildForm(Node& panels);
// The same form for a stored child ("#edit-child" on the overview): filled with its name, birth
// date, sex and weeks of pregnancy, without the measurement fields; a save reloads `reload`.
Node& BuildEditChildForm(Node& panels, int childId, const char* reload);
// One row of the children list, made by the list for each child; its delete button opens the
// confirmation on `panels`.
Node& BuildChildRow(Node& parent, Weak<Node> panels);
