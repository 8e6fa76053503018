// SPDX-License-Identifier: Apache-2.0
#pragma once

class Node;

// The toast's look: a dark rounded band at the bottom centre of the canvas with the message
// and, for a message with an action, the action's button on its right. Built under the
// toast service's own node, so it survives screen loads.
void BuildToast(Node& toastNode);
