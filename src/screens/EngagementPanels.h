// SPDX-License-Identifier: Apache-2.0
#pragma once

class Node;

// The share and login buttons of the settings panel, placed at `y` in `card`.
void BuildEngagementButtons(Node& card, float y, float x, float width);
// The rate-the-app prompt: built under the rate service's node, so it survives screen loads.
void BuildRatePanel(Node& rateNode);
