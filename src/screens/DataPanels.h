// SPDX-License-Identifier: Apache-2.0
#pragma once

class DataActions;
class Node;

// The settings' data controls (#export, #backup, #restore and the line that says what they
// did) from `y` down in the card, and the panels they open: the list of backups
// (#backup-row-N, newest first) and the question before a restore, under `panels`. Returns
// the actions, which other screens' buttons may open too.
DataActions& BuildDataControls(Node& card, Node& panels, float y, float x, float width);
