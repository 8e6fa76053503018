#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

class Node;
class CheckText;

// A two-position toggle in the app's look: a rounded track with both texts and a coloured
// knob under the chosen one. The node named `name` is the tap target.
CheckText& BuildChildToggle(Node& parent, const std::string& name, Rect rect, const std::string& leftText,
                            const std::string& rightText, const std::string& prefsKey, Color leftColor,
                            Color rightColor);
