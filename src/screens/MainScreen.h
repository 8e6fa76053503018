#pragma once

class Node;

// "Main": the children list, the add-child form, the delete confirmation, the settings
// panel and the one-time disclaimer.
void BuildMainScreen(Node& root);
