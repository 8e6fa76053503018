// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Rect.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Theme.h"
#include "i18n/TextKey.h"
#include "i18n/TextKeys.h"

class Text;
class Image;
class Button;
class InputField;
class ScrollView;
class GridLayout;

// The building blocks the children screens share, in the app's look.
namespace kit {

constexpr float kCardWidth = Theme::cardWidth;

// Makes the label show the language text of `key` from before its first frame on.
Text& Translate(Text& text, TextKey key);
// The label of a button made by PillButton.
Text& ButtonLabel(Button& button);

// A rectangle placed by its top-left corner, from the parent's top-left corner (y down).
Rect TopLeft(float x, float y, float w, float h);
// The same from the parent's bottom-left corner (y up).
Rect BottomLeft(float x, float y, float w, float h);

Text& Label(Node& parent, std::string name, Rect rect, std::string_view text, float size = Theme::bodySize,
            Color color = Theme::textPrimary, FontWeight weight = FontWeight::Regular);
// A label that shows the language text of `key`.
Text& Label(Node& parent, std::string name, Rect rect, TextKey key, float size = Theme::bodySize,
            Color color = Theme::textPrimary, FontWeight weight = FontWeight::Regular);
Image& Panel(Node& node, Color color, float radius, bool shadow = false);
// A screen's background: the renderer clears every frame to the theme's background colour, so
// it is not painted again over the whole canvas; it only takes the taps that land on nothing else.
Image& ScreenBackground(Node& screen);
ColorBlock Tint();
// Makes a tap on the button play the click sound (when sound is on).
void WithClickSound(Button& button);
// A rounded button with a centred label of `textSize`, silent.
Button& Pill(Node& parent, std::string name, Rect rect, std::string_view text, Color background, Color textColor,
             float textSize);
// A rounded button with a centred label; it clicks.
Button& PillButton(Node& parent, std::string name, Rect rect, std::string_view text, Color background, Color textColor);
// The same, labelled with the language text of `key`.
Button& PillButton(Node& parent, std::string name, Rect rect, TextKey key, Color background, Color textColor);
// A hidden card at the bottom of the screen, "save-error", where a failed save is said.
void SaveErrorBanner(Node& screen);
// A round button with an icon sprite; it clicks.
Button& IconButton(Node& parent, std::string name, Rect rect, const std::string& sprite, Color background,
                   bool shadow = true);
// A text field at `rect` in the app's look: a rounded background, the placeholder and the
// typed text inset from its edges.
struct Field {
  InputField& input;
  Image& background;
  Text& placeholder;
};
Field TextField(Node& parent, std::string name, Rect rect, std::string_view placeholder);
// A dialog: a full-screen dim layer that takes every tap beneath it, with a white card on it;
// while it is shown the keyboard stays inside it and Escape clicks its back button. Returns the card.
Node& Dialog(Node& overlay, float cardTop, float cardHeight);

// A list that scrolls inside `viewport` (sized by the caller): one column of rows of `cell` size,
// `spacing` apart, its content as tall as its rows and pinned to the top.
struct ScrolledColumn {
  ScrollView& scroll;
  Node& content;
  GridLayout& grid;
};
ScrolledColumn ScrollList(Node& viewport, const std::string& contentName, Vec2 cell, float spacing);

}  // namespace kit
