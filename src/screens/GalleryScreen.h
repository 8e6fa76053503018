// SPDX-License-Identifier: Apache-2.0
#pragma once

class Node;

// The widget gallery ("gallery"): every engine widget in use, in the app's look, for eyes
// and for end-to-end tests.
void BuildGalleryScreen(Node& root);
