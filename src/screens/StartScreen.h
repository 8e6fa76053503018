// SPDX-License-Identifier: Apache-2.0
#pragma once

class Node;

// The screen the app opens on: the run-long services register here, the initialiser seeds
// the preferences, and after the start wait "Main" is loaded.
void BuildStartScreen(Node& root);
