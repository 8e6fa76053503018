#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "i18n/TextKey.h"

class Node;
class CheckText;

// A two-position toggle in the app's look: a rounded track with both texts and a coloured
// knob under the chosen one, each text in the language of the app. The node named `name` is the tap target.
CheckText& BuildChildToggle(Node& parent, const std::string& name, Rect rect, TextKey leftText, TextKey rightText,
                            const std::string& prefsKey, Color leftColor, Color rightColor);
