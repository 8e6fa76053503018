// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "i18n/TextKey.h"

class Node;
class CheckText;
class SegmentedControl;

// One side of a two-sided control: its automation id, its text (the language text of `key`,
// or `text` as it stands when no key is given) and the knob's colour under it.
struct ToggleSide {
  std::string id;
  std::optional<TextKey> key;
  std::string text;
  Color color;
};

// A two-sided segmented control in the app's look: a rounded track with both sides and a
// coloured knob under the selected one. The node named `name` is the whole control (one
// focus stop); each side is a node of its own, named by its id, that selects itself on a tap.
SegmentedControl& BuildSegmented(Node& parent, const std::string& name, Rect rect, const ToggleSide& left,
                                 const ToggleSide& right);

// The same control over a CheckText toggle that stores its side under `prefsKey`: tapping the
// side that is not selected flips the toggle (and stores it); tapping the selected side does nothing.
CheckText& BuildChildToggle(Node& parent, const std::string& name, Rect rect, const ToggleSide& left,
                            const ToggleSide& right, const std::string& prefsKey);
